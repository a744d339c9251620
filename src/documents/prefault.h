// Asking the system to map a large buffer's pages in one call before it is filled, instead of taking
// one page fault per 4 KiB while a file is read or converted into it. A hint only: where the call is
// unknown (before Linux 5.14, other systems) nothing happens.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace qm::documents {

inline void prefaultForWriting(char *data, qsizetype size)
{
#ifdef MADV_POPULATE_WRITE
    // Below a megabyte the faults cost less than the call.
    if (size < (qsizetype(1) << 20))
        return;
    static const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + uintptr_t(size)) & ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace qm::documents
