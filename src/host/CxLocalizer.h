#pragma once
// The grid pack's localizer as the data module uses it: a translation file, the index of the
// language to use among the file's languages, and an active switch. The file is an INI file with one
// section per language and "resource name=text" entries; the active language's texts are what the
// pack's own grids and dialogs look up.
#include <QHash>
#include <QString>
#include <QStringList>

namespace zeldu::host {

class TcxLocalizer {
  public:
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);

    // The language to use, counted from 0 in the file's order; clamped to the languages present when
    // the localizer activates.
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index) { languageIndex_ = index; }

    bool Active() const { return active_; }
    // Reads the file; a file that cannot be read leaves the localizer inactive with no texts.
    void SetActive(bool on);

    QStringList Languages() const { return languages_; }
    // The translated text of a resource, or the fallback when the active language has none.
    QString Text(const QString& resource, const QString& fallback) const;

  private:
    bool load();

    QString fileName_;
    int languageIndex_ = 0;
    bool active_ = false;
    QStringList languages_;
    QHash<QString, QString> texts_;
};

}  // namespace zeldu::host
