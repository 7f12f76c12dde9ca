#pragma once

#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

struct wl_buffer;
struct wl_shm;

// The shared-memory buffers a surface's frames are drawn in, each reused once the compositor has
// released it. Main thread only.
class ShmBuffers {
public:
    explicit ShmBuffers(wl_shm* shm);
    ~ShmBuffers();
    ShmBuffers(const ShmBuffers&) = delete;
    ShmBuffers& operator=(const ShmBuffers&) = delete;

    struct Frame {
        wl_buffer* buffer = nullptr;
        // Premultiplied ARGB over the buffer's memory, to paint the frame on.
        QImage image;
    };

    // A buffer of `pixels` the compositor does not hold, marked held until it releases it; no
    // buffer when it holds every one or the memory cannot be had.
    Frame next(QSize pixels);

private:
    struct Slot;
    static void release(void* data, wl_buffer* buffer);
    std::unique_ptr<Slot> made(QSize pixels);

    wl_shm* m_shm;
    std::vector<std::unique_ptr<Slot>> m_slots;
};
