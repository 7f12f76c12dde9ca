/*
 * Keeps a small pool of memory-mapped buffers shared with the compositor. next() marks a slot as
 * held when it hands it out, and the compositor's release event clears the mark, after which the
 * slot can be drawn in again or, if its size no longer fits, dropped.
 */
#include "ShmBuffers.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

// Two frames in flight and one to draw: the compositor never makes the panel wait.
constexpr std::size_t mostBuffers = 3;

} // namespace

struct ShmBuffers::Slot {
    wl_buffer* buffer = nullptr;
    void* memory = MAP_FAILED;
    std::size_t bytes = 0;
    QSize pixels;
    bool held = false;

    // Destroying the buffer first means no release event can reach a slot that is gone.
    ~Slot() {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (memory != MAP_FAILED)
            munmap(memory, bytes);
    }
};

ShmBuffers::ShmBuffers(wl_shm* shm)
    : m_shm(shm) {}

ShmBuffers::~ShmBuffers() = default;

void ShmBuffers::release(void* data, wl_buffer*) {
    static_cast<Slot*>(data)->held = false;
}

ShmBuffers::Frame ShmBuffers::next(QSize pixels) {
    // Buffers of another size are of no more use once the compositor lets them go.
    std::erase_if(m_slots, [pixels](const auto& slot) { return !slot->held && slot->pixels != pixels; });
    // Any free slot left now has the wanted size, so the first will do. Held slots of an old size
    // still count towards the limit.
    auto free = std::find_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return !slot->held; });
    if (free == m_slots.end()) {
        if (m_slots.size() >= mostBuffers)
            return {};
        std::unique_ptr<Slot> slot = made(pixels);
        if (!slot)
            return {};
        m_slots.push_back(std::move(slot));
        free = m_slots.end() - 1;
    }
    Slot& slot = **free;
    slot.held = true;
    return {slot.buffer, QImage(static_cast<uchar*>(slot.memory), pixels.width(), pixels.height(),
                                pixels.width() * 4, QImage::Format_ARGB32_Premultiplied)};
}

std::unique_ptr<ShmBuffers::Slot> ShmBuffers::made(QSize pixels) {
    auto slot = std::make_unique<Slot>();
    slot->pixels = pixels;
    // Four bytes a pixel with no padding between rows: 452 by 300 pixels take 542400 bytes.
    slot->bytes = std::size_t(pixels.width()) * pixels.height() * 4;
    const int fd = memfd_create("glowmere-surface", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, off_t(slot->bytes)) == 0)
        slot->memory = mmap(nullptr, slot->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (slot->memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(m_shm, fd, int32_t(slot->bytes));
    // Premultiplied ARGB in the machine's byte order, as QImage keeps it.
    slot->buffer = wl_shm_pool_create_buffer(pool, 0, pixels.width(), pixels.height(), pixels.width() * 4,
                                             WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    // The mapping and the compositor's own copy of the descriptor keep the memory alive without
    // this one.
    close(fd);
    static const wl_buffer_listener listener{&ShmBuffers::release};
    // The slot's address is the listener's data; it stays the same when m_slots grows, because the
    // vector holds pointers to the slots.
    wl_buffer_add_listener(slot->buffer, &listener, slot.get());
    return slot;
}
