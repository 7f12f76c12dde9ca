#include "URLCommand.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

// Any bytes, read as UTF-8 (bad sequences become replacement characters), parse to a command:
// never a crash, never a NaN number of hours, and a fragment added to a URL without one changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const URLCommand::Command command = URLCommand::parse(url);

    if (const auto* start = std::get_if<URLCommand::Start>(&command); start && std::isnan(start->hours))
        std::abort();
    if (!url.contains(u'#') && URLCommand::parse(url + QStringLiteral("#fragment")) != command)
        std::abort();
    return 0;
}
