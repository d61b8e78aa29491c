#pragma once
// Placeholder bank logos of our own: a framed badge with the bank's word, the same design for every
// bank, so a slip shows which bank it is without carrying any bank's trade mark.
#include <QImage>
#include <QSize>
#include <QString>

namespace revivavi::slips {

// The badge for the word at the size of the box it fills; made once per word and size.
QImage LogoBanco(const QString& palavra, const QSize& tamanho);

}  // namespace revivavi::slips
