#pragma once
// A PDF file written object by object as it grows: only the objects' places are kept until the end,
// where the cross-reference table goes, so a file of any number of pages takes the same memory.
// Streams are compressed with zlib's deflate.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;
struct z_stream_s;

namespace revivavi::slips::pdf {

class PdfFile {
  public:
    // Writes the header; the objects 1 and 2 are kept for the catalog and the page tree.
    explicit PdfFile(QIODevice& device);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    static constexpr int kCatalog = 1;
    static constexpr int kPages = 2;

    // A number for an object written later (an object may name it before it is written).
    int Reserve();
    void WriteObject(int number, const QByteArray& body);
    // A stream with its dictionary entries (without /Length and /Filter), compressed.
    void WriteStream(int number, const QByteArray& entries, const QByteArray& data);
    // The catalog, the page tree of the given pages, the document information, the cross-reference
    // table and the trailer. False when a byte did not reach the device.
    bool Finish(const std::vector<int>& pages, const QByteArray& pagesEntries, int info);
    bool Failed() const { return failed_; }

  private:
    void write(const QByteArray& bytes);
    void begin(int number);

    // Fast compression: the slips' content is text and rectangles, which the fast levels pack nearly
    // as well as the default one in half the time.
    static constexpr int kCompression = 3;

    QIODevice& device_;
    std::unique_ptr<z_stream_s> deflater_;
    QByteArray packed_;
    qint64 offset_ = 0;
    std::vector<qint64> offsets_{0};  // by object number; object 0 is the free list's head
    bool failed_ = false;
};

void AppendInteger(QByteArray& out, long long value);
// Operands as the content streams want them: at most two decimals (or as many as asked), no exponent,
// no trailing zeros.
void AppendNumber(QByteArray& out, double value, int decimals = 2);
// A literal string "(...)" of encoded bytes, with its parentheses and backslashes escaped.
void AppendString(QByteArray& out, const QByteArray& bytes);
// A text string of the document information: UTF-16 with its byte order mark, as hexadecimal.
QByteArray TextString(const QString& text);

}  // namespace revivavi::slips::pdf
