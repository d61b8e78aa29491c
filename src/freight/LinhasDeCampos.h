#pragma once
// The rows of a freight window's fields: a caption, the row's main field in a column of its own (code
// edits, dates) and what stands beside that field (its picker and the text it stands for, a second
// caption and field). The closing windows' headers and the item editors are laid out with it.
#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

namespace zeldu::freight {

class LinhasDeCampos {
  public:
    // larguraCampo: the width of the column of main fields.
    LinhasDeCampos(QWidget* painel, int larguraCampo);

    // Adds a row; without a main field, what it shows takes the whole width.
    void adiciona(const QString& rotulo, QWidget* campo, std::initializer_list<QWidget*> aoLado = {});
    // The last row: a memo that takes the height left.
    void adicionaMemo(const QString& rotulo, QWidget* memo);
    // A caption beside a field.
    QLabel* rotulo(const QString& texto) const;

    QGridLayout* grade() const { return grade_; }

  private:
    QWidget* painel_;
    QGridLayout* grade_;
    int linha_ = 0;
};

}  // namespace zeldu::freight
