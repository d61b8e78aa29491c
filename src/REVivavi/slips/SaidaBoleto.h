#pragma once
// Slip output that needs no window on screen: the window that suits a title, filled; PDF files of one
// title or of a title list; the slip images. Preview and print live in print/.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

enum class TipoJanela { Geral, Banco104, Banco021, SemRegistro399 };

// Unregistered bank-399 titles first, then banks 104 and 021; every other title takes the general window.
TipoJanela JanelaDoTitulo(const TBolTitulo& titulo);
// The title's window, filled by that window's step.
std::unique_ptr<TJanelaBoleto> BoletoPreenchido(TBolTitulo& titulo);
// The lines of the window's instruction memo (the payer's receipt's).
QStringList LinhasInstrucoes(const TJanelaBoleto& boleto);

// "Tit" + nosso número + document number + the digits of the current date and time + ".pdf", with path
// separators, ".." and control characters turned into "_" so the title's fields cannot leave the folder.
QString NomeArquivoPDF(const TBolTitulo& titulo);
// The process's own temporary folder for slip PDFs (readable by this user only), made on first use.
QString PastaTemporariaBoletos();
// Writes the report as a PDF into a file created anew in the folder: a name already taken gets "-2", "-3",
// ... before ".pdf", so an earlier file is never replaced. Returns the path; raises, leaving no file,
// when the file cannot be created or written.
QString GravarPDFNovo(const SlipReport& boleto, const QString& pasta, const QString& nome);

// The filled window of the list's title at the position (from 0); a title that cannot be filled raises
// with its position (from 1) and document number.
std::unique_ptr<TJanelaBoleto> BoletoDaLista(TBolTituloList& titulos, int indice);
// What the filled slip of the list's title at the position (from 0) does not print as the title gave
// it (see AvisosBoleto.h), each line named by the title's position and document as a failure is.
QStringList AvisosDaLista(const TBolTituloList& titulos, int indice, const TJanelaBoleto& boleto);
// Told each of those lines while the slips are written.
using Avisar = std::function<void(const QString& aviso)>;

// One window of each kind, built once and filled title after title, each fill starting from the
// window's design: slips of a list of any length take the memory of four windows.
class JanelasBoleto {
  public:
    JanelasBoleto();
    ~JanelasBoleto();
    // The title's window, filled; it holds this title until the next call.
    TJanelaBoleto& Preencher(TBolTitulo& titulo);
    // The same for the list's title at the position (from 0), a failure raised as BoletoDaLista does.
    TJanelaBoleto& DaLista(TBolTituloList& titulos, int indice);
    // The pages the title's slip takes, without filling it.
    int Paginas(const TBolTitulo& titulo);

  private:
    TJanelaBoleto& janela(TipoJanela tipo);
    std::unique_ptr<TJanelaBoleto> janelas_[4];
};

// Every title's slip in one PDF written to the device, title after title; returns the page count.
int EscreverBoletosPDF(TBolTituloList& titulos, QIODevice& destino, const Avisar& avisar = {});
// The same into a file, written whole or not at all: the file at the path is replaced only once the
// new one is complete. Returns the page count.
int SalvarBoletosPDF(TBolTituloList& titulos, const QString& caminho, const Avisar& avisar = {});

// Page 1 of the general window filled with the title, whatever its bank, as a one-bit picture at the
// page's screen size (96 dots per inch).
QImage ImagemBoleto(TBolTitulo& titulo);
// The lower part of that picture: the compensation slip when the page holds the registration copy.
QImage ImagemFichaCompensacao(TBolTitulo& titulo);

}  // namespace revivavi::slips
