/*
 * Lays the rows out on a three-column grid: captions, main fields at a set minimum width, and a
 * stretching column for what stands beside them. Both add methods write at the shared row counter
 * and then advance it, so call order is screen order.
 */
#include "freight/LinhasDeCampos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace zeldu::freight {

LinhasDeCampos::LinhasDeCampos(QWidget* painel, int larguraCampo)
    : painel_(painel), grade_(new QGridLayout(painel)) {
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setHorizontalSpacing(6);
    grade_->setVerticalSpacing(2);
    grade_->setColumnMinimumWidth(1, larguraCampo);
    grade_->setColumnStretch(2, 1);
}

void LinhasDeCampos::adiciona(const QString& rotulo, QWidget* campo, std::initializer_list<QWidget*> aoLado) {
    grade_->addWidget(this->rotulo(rotulo), linha_, 0);
    if (campo) grade_->addWidget(campo, linha_, 1);
    if (aoLado.size() > 0) {
        auto* resto = new QHBoxLayout;
        resto->setSpacing(6);
        for (QWidget* w : aoLado) resto->addWidget(w);
        resto->addStretch();
        // With a main field the extras fill column 2; without one they start at column 1 and span
        // two.
        grade_->addLayout(resto, linha_, campo ? 2 : 1, 1, campo ? 1 : 2);
    }
    ++linha_;
}

void LinhasDeCampos::adicionaMemo(const QString& rotulo, QWidget* memo) {
    grade_->addWidget(this->rotulo(rotulo), linha_, 0, Qt::AlignTop);
    grade_->addWidget(memo, linha_, 1, 1, 2);
    // Only this row gets a stretch factor, so spare height goes to the memo.
    grade_->setRowStretch(linha_, 1);
    ++linha_;
}

QLabel* LinhasDeCampos::rotulo(const QString& texto) const { return new QLabel(texto, painel_); }

}  // namespace zeldu::freight
