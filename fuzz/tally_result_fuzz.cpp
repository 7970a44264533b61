// Feeds arbitrary bytes to the tally result reader as the content of one
// tally file: truncated records, stray quotes and long files must all end
// in a text, never a crash or a hang. A field adds at most one character
// more than it takes ("" and ".5" are the worst), which bounds the text.

#include "check.h"
#include "tally/tallyoutput.h"

#include <cstdint>

namespace {

void checkText(const QByteArray &bytes)
{
    check(TallyOutput::fileText(bytes).size() <= 2 * bytes.size() + 1,
          "a text longer than twice the file, and one");
}

} // namespace

// Long files are read once here rather than kept in the corpus: a seed of
// 100 kB would make the fuzzer try inputs that long, a thousand times
// slower than the short ones where the reader's cases lie.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QByteArray record = QByteArrayLiteral("\"\xb9\xb2\x30\x30\xb4\xce\xa3\xba\"");
    for (int n = 1; record.size() < 100 * 1024; n = n % 48 + 1)
        record += ',' + QByteArray::number(n) + ",\",\"";
    checkText(record);
    checkText(record.left(record.size() - 3));       // cut inside a quoted field
    checkText(QByteArray(100 * 1024, '"'));          // nothing but quotes
    checkText(QByteArray(100 * 1024, ','));          // nothing but empty fields
    checkText(QByteArray(100 * 1024, '7') + "\r\n"); // one long number
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
