// A small C++ file for the colouring test.
#include <stdio.h>
#include "local.h" // a comment after a directive
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define LONG_MACRO(x) \
    do { x++; } while (0)

/// A documentation comment.
namespace demo {

/* A block comment
   over lines. */
template <typename T>
class Box {
public:
    explicit Box(T v) : m_value(v) {}
    T get() const { return m_value; }
private:
    T m_value;
};

/** A doc block. */
static int count(const char *s, char c)
{
    int n = 0;
    unsigned long big = 0xFFFFul + 1'000 + 0b1010;
    double d = 1.5e-3f + .25;
    while (*s) {
        if (*s++ == c) ++n;
    }
    printf("%d chars, '%c' %s\n", n, '\'', "quote \" inside");
    return nullptr == nullptr ? n : -1;
}

} // namespace demo

int main(int argc, char **argv)
{
    const char *text = "Привет, мир";
    return demo::count(text, 'и') > 0 && argc >= 1 ? 0 : 1;
}
