#pragma once

#include <QString>

#include <functional>
#include <string_view>

// The activity log as it is when opened, for reading from start to end once, on any thread. The log is
// only ever appended to or replaced whole (by a rename), so its bytes up to its size when opened stay as
// they were while they are read, however much later that is.
class LogFile {
public:
    // A missing or unreadable file, or one that is not a regular file, reads as empty.
    explicit LogFile(const QString& path);
    LogFile(LogFile&& other) noexcept;
    LogFile& operator=(LogFile&&) = delete;
    ~LogFile();

    // The size when opened, in bytes.
    qint64 size() const { return m_size; }

    // Hands the bytes up to that size to `take` in pieces of whole lines: each piece ends just after a line
    // feed but the last, which is what follows the last line feed. Stops when `take` returns false, and
    // early when reading fails. The pieces pass through a buffer of a few pages, not one the size of the
    // file: touching that much fresh memory costs a start more than reading the file does.
    void readLines(const std::function<bool(std::string_view)>& take);

private:
    int m_fd = -1;
    qint64 m_size = 0;
};
