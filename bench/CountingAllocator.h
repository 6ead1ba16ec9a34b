#pragma once
// Counts heap allocations while `counting` is set: C++ ones (operator new) and C ones
// (malloc, calloc, realloc, from every library). Include in exactly one file of a program.
#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}

namespace vimbrel::bench {
inline std::atomic<long> newCount{0}, mallocCount{0};
inline bool counting = false;
} // namespace vimbrel::bench

void* operator new(std::size_t n) {
    if (vimbrel::bench::counting) ++vimbrel::bench::newCount;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

extern "C" void* malloc(size_t n) {
    if (vimbrel::bench::counting) ++vimbrel::bench::mallocCount;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t m) {
    if (vimbrel::bench::counting) ++vimbrel::bench::mallocCount;
    return __libc_calloc(n, m);
}
extern "C" void* realloc(void* p, size_t n) {
    if (vimbrel::bench::counting) ++vimbrel::bench::mallocCount;
    return __libc_realloc(p, n);
}
