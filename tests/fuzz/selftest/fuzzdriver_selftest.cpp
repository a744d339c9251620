// A target with two planted faults, for the fuzz driver's own tests: an input starting with
// "overflow" reads one byte past its buffer; an input holding "[=" aborts. The driver must report
// either and save the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= 8 && std::memcmp(data, "overflow", 8) == 0)
        (void)static_cast<const volatile std::uint8_t *>(data)[size]; // volatile: the read happens
    for (std::size_t i = 0; i + 1 < size; ++i)
        if (data[i] == '[' && data[i + 1] == '=')
            std::abort();
    return 0;
}
