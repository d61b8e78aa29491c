#pragma once
// Query parameters of one call: lines "name=value", written into the URL by AsURL.
#include <QString>
#include <QStringList>

namespace revivavi::pix {

class TQueryParams {
  public:
    QStringList& Linhas() { return linhas_; }
    const QStringList& Linhas() const { return linhas_; }
    void Clear() { linhas_.clear(); }
    void Add(const QString& linha) { linhas_.append(linha); }
    // Sets (or adds) the line of that name.
    void SetValue(const QString& nome, const QString& valor);
    QString Value(const QString& nome) const;
    int Count() const { return int(linhas_.size()); }

    // Every line with a name, encoded as name=value and joined by "&".
    QString AsURL() const;
    // Clears the list, drops one leading "?", splits the text at every "&" and decodes each pair.
    void SetAsURL(const QString& url);

  private:
    QStringList linhas_;
};

}  // namespace revivavi::pix
