/*
 * Prints Hello followed by a newline, then exits with status zero.
 */
#include <iostream>

int main()
{
    std::cout << "Hello" << std::endl;
    return 0;
}
