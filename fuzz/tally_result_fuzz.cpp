// Feeds arbitrary bytes to the tally result reader as the content of one
// tally file: truncated records, stray quotes and long files must all end
// in a text, never a crash or a hang. A field adds at most one character
// more than it takes ("" and ".5" are the worst), which bounds the text.

#include "tally/tallyoutput.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TallyOutput::fileText(bytes);
    if (text.size() > 2 * bytes.size() + 1) {
        std::fprintf(stderr, "invariant broken: %lld characters from %lld bytes\n",
                     static_cast<long long>(text.size()), static_cast<long long>(bytes.size()));
        std::abort();
    }
    return 0;
}
