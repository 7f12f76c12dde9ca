#include "LogFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Big enough that reading a full log takes few calls, small enough to stay in the processor's cache.
constexpr qint64 bufferSize = 64 * 1024;

} // namespace

LogFile::LogFile(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode)) {
        m_size = status.st_size;
    } else if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
}

LogFile::LogFile(LogFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(std::exchange(other.m_size, 0)) {}

LogFile::~LogFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void LogFile::readLines(const std::function<bool(std::string_view)>& take) {
    std::vector<char> buffer(static_cast<size_t>(std::min(m_size, bufferSize)));
    size_t held = 0; // the start of a line that the last read cut
    for (qint64 left = m_size; left > 0;) {
        if (held == buffer.size()) // a line longer than the buffer
            buffer.resize(buffer.size() * 2);
        const ssize_t got =
            ::read(m_fd, buffer.data() + held,
                   static_cast<size_t>(std::min<qint64>(left, static_cast<qint64>(buffer.size() - held))));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) // a failure, or the file was cut meanwhile: what was read is all there is
            break;
        left -= got;
        const std::string_view bytes(buffer.data(), held + static_cast<size_t>(got));
        const size_t lastFeed = bytes.rfind('\n');
        if (lastFeed == std::string_view::npos) {
            held = bytes.size();
            continue;
        }
        if (!take(bytes.substr(0, lastFeed + 1)))
            return;
        held = bytes.size() - (lastFeed + 1);
        std::memmove(buffer.data(), buffer.data() + lastFeed + 1, held);
    }
    if (held > 0)
        take(std::string_view(buffer.data(), held));
}
