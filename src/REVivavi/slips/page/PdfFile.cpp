/*
 * Writes numbered PDF objects straight to a device, noting the byte offset at which each begins,
 * and closes with the table built from those offsets. Numbers come from Reserve, bodies from
 * WriteObject or WriteStream in whatever order suits the caller, and Finish goes last. A failed
 * write or compression sets a flag that stays set, stops further output and is reported by Finish.
 */
#include "REVivavi/slips/page/PdfFile.h"

#include <zlib.h>

#include <QIODevice>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace revivavi::slips::pdf {

PdfFile::~PdfFile() {
    // Releases zlib's own buffers, which deleting the z_stream alone would leave allocated.
    if (deflater_) deflateEnd(deflater_.get());
}

PdfFile::PdfFile(QIODevice& device) : device_(device) {
    // -1 marks a number given out but not yet written. With 0 to 2 taken here, the first Reserve
    // returns 3.
    offsets_.resize(kPages + 1, -1);
    // The second line tells transfer programs that the file holds binary data.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::Reserve() {
    offsets_.push_back(-1);
    return int(offsets_.size() - 1);
}

void PdfFile::write(const QByteArray& bytes) {
    if (failed_) return;
    if (device_.write(bytes) != bytes.size()) failed_ = true;
    offset_ += bytes.size();
}

void PdfFile::begin(int number) {
    // Taken before the "n 0 obj" line, because the table must point at the object's number.
    offsets_[std::size_t(number)] = offset_;
    write(QByteArray::number(number) + " 0 obj\n");
}

void PdfFile::WriteObject(int number, const QByteArray& body) {
    begin(number);
    write(body);
    write("\nendobj\n");
}

// Compresses before the object is begun: /Length stands ahead of the data and needs the packed
// size, and a failed compression leaves no half-written object.
void PdfFile::WriteStream(int number, const QByteArray& entries, const QByteArray& data) {
    // One compressor serves every stream of the file: setting one up costs more than a page's content.
    if (!deflater_) {
        deflater_ = std::make_unique<z_stream>();
        if (deflateInit(deflater_.get(), kCompression) != Z_OK) {
            deflater_.reset();
            failed_ = true;
            return;
        }
    } else if (deflateReset(deflater_.get()) != Z_OK) {
        failed_ = true;
        return;
    }
    z_stream& z = *deflater_;
    // With room for the worst case, a single deflate call with Z_FINISH can take the whole input,
    // so any result but Z_STREAM_END counts as a failure.
    packed_.resize(qsizetype(deflateBound(&z, uLong(data.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(packed_.data());
    z.avail_out = uInt(packed_.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) {
        failed_ = true;
        return;
    }
    packed_.truncate(qsizetype(z.total_out));
    begin(number);
    write("<<" + entries + "/Length " + QByteArray::number(packed_.size()) +
          "/Filter/FlateDecode>>\nstream\n");
    write(packed_);
    write("\nendstream\nendobj\n");
}

bool PdfFile::Finish(const std::vector<int>& pages, const QByteArray& pagesEntries, int info) {
    WriteObject(kCatalog, "<</Type/Catalog/Pages 2 0 R>>");
    QByteArray kids =
        "<</Type/Pages" + pagesEntries + "/Count " + QByteArray::number(qsizetype(pages.size())) + "/Kids[";
    for (const int page : pages) kids += QByteArray::number(page) + " 0 R ";
    kids += "]>>";
    WriteObject(kPages, kids);

    // Taken once the last object is out, as startxref must give the byte where "xref" begins.
    const qint64 table = offset_;
    QByteArray xref = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size())) + "\n";
    xref += "0000000000 65535 f \n";
    char entry[32];
    // Entries must be exactly 20 bytes, the space before the line end included, since readers find
    // one by its number. An object at byte 15 gives "0000000015 00000 n ".
    for (std::size_t n = 1; n < offsets_.size(); ++n) {
        // An object reserved and never written is a free entry.
        if (offsets_[n] < 0)
            std::snprintf(entry, sizeof entry, "0000000000 00001 f \n");
        else
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[n]));
        xref += entry;
    }
    write(xref);
    write("trailer\n<</Size " + QByteArray::number(qsizetype(offsets_.size())) + "/Root 1 0 R/Info " +
          QByteArray::number(info) + " 0 R>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
    return !failed_;
}

void AppendInteger(QByteArray& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void AppendNumber(QByteArray& out, double value, int decimals) {
    long long unit = 1;
    for (int d = 0; d < decimals; ++d) unit *= 10;
    // Rounding comes before the sign test, so -0.004 at two decimals gives "0" and not "-0";
    // -3.456 becomes -346 and is written "-3.46".
    long long scaled = std::llround(value * double(unit));
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    AppendInteger(out, scaled / unit);
    long long fraction = scaled % unit;
    if (fraction == 0) return;
    out += '.';
    // Digits go out from the highest place until nothing remains, which keeps inner zeros and
    // drops trailing ones: 3.05 leaves 5 of 100 and gives "05", 3.5 leaves 50 and gives "5".
    for (long long digit = unit / 10; fraction != 0; digit /= 10) {
        out += char('0' + fraction / digit);
        fraction %= digit;
    }
}

void AppendString(QByteArray& out, const QByteArray& bytes) {
    out += '(';
    for (const char b : bytes) {
        if (b == '(' || b == ')' || b == '\\') out += '\\';
        out += b;
    }
    out += ')';
}

QByteArray TextString(const QString& text) {
    QByteArray utf16 = "\xFE\xFF";
    // Goes by UTF-16 units, high byte first, so a character beyond 16 bits goes out as its
    // surrogate pair; "A" alone gives <feff0041>.
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

}  // namespace revivavi::slips::pdf
