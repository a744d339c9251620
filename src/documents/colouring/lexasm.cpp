// x86 assembler in Intel syntax (MASM, TASM, NASM): ; comments, labels, instructions, registers and
// directives, numbers with h/b/o suffixes or 0x, and strings. Every line stands alone.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// Each of these bytes is painted as a one-byte Operator token.
constexpr ByteSet kOperators = ByteSet("+-*/,[]():$?<>=&|!~^%");
// Assembler words also take "@", "$", "?" and ".", so ".data?" and "@@loop" read as single words.
constexpr ByteSet kAsmWord = chars::kWord.with("@$?.");

const WordList &instructions()
{
    static const WordList w(
        "aaa aad aam aas adc add and call cbw cdq clc cld cli cmc cmp cmps cmpsb cmpsw cmpsd cwd cwde daa das dec div "
        "enter hlt idiv imul in inc int into iret iretd ja jae jb jbe jc jcxz jecxz je jg jge jl jle jmp jna jnae jnb "
        "jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lds lea leave les lods lodsb lodsw "
        "lodsd loop loope loopne loopnz loopz mov movs movsb movsw movsd movsx movzx mul neg nop not or out pop popa "
        "popad popf popfd push pusha pushad pushf pushfd rcl rcr rep repe repne repnz repz ret retf retn rol ror sahf "
        "sal sar sbb scas scasb scasw scasd seta setae setb setbe setc sete setg setge setl setle setne setnz setz shl "
        "shld shr shrd stc std sti stos stosb stosw stosd sub test xchg xlat xor bt btc btr bts bsf bsr bswap cpuid "
        "cmpxchg xadd syscall sysenter rdtsc fld fst fstp fadd fsub fmul fdiv fild fistp fcom fcomp fxch finit",
        WordList::IgnoreCase);
    return w;
}
const WordList &registers()
{
    static const WordList w(
        "al ah ax eax rax bl bh bx ebx rbx cl ch cx ecx rcx dl dh dx edx rdx si esi rsi di edi rdi sp esp rsp bp ebp "
        "rbp r8 r9 r10 r11 r12 r13 r14 r15 cs ds es fs gs ss st st0 st1 st2 st3 st4 st5 st6 st7 xmm0 xmm1 xmm2 xmm3 "
        "xmm4 xmm5 xmm6 xmm7 mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7 cr0 cr2 cr3 cr4 dr0 dr1 dr2 dr3 dr6 dr7",
        WordList::IgnoreCase);
    return w;
}
const WordList &directives()
{
    static const WordList w(
        ".386 .486 .586 .686 .model .code .data .data? .const .stack .radix align assume byte db dd df dq dt dw dword "
        "else end endif endm endp ends equ extern externdef extrn fword global if ifdef ifndef include includelib "
        "invoke label local macro near far offset org proc proto ptr public qword repeat sbyte sdword section segment "
        "short struc struct sword tbyte textequ times type word resb resw resd resq bits use16 use32 flat stdcall "
        "option dup",
        WordList::IgnoreCase);
    return w;
}
} // namespace

LineState lexAsm(Scanner &sc, LineState st)
{
    sc.fillDefault();
    // A label: the line's first word followed by ":".
    const std::size_t first = sc.skipSpace(0);
    const std::size_t firstEnd = sc.skipWhile(kAsmWord, first);
    // The colon must follow the first word directly. A register is excluded so that a segment
    // override such as "es:" keeps the register colour.
    if (firstEnd > first && sc.at(firstEnd) == ':' && !registers().contains(sc.slice(first, firstEnd))) {
        sc.pos = first;
        // The label paint includes its ":". Any leading blanks before it stay Default from
        // fillDefault.
        sc.paintTo(firstEnd + 1, TC::Label);
    }
    while (sc.more()) {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
        } else if (c == ';') {
            // A ";" outside a string turns the rest of the line into a comment, which ends the
            // loop.
            sc.paintRest(TC::Comment);
        } else if (c == '\'' || c == '"') {
            bool closed = false;
            // The string ends at the same quote byte it opened with. The line state is never
            // changed, so an unclosed string does not carry to the next line.
            sc.paintTo(sc.skipQuoted(sc.pos + 1, char(c), false, &closed), TC::String);
        } else if (chars::isDigit(c)) {
            // A number starting with a digit takes all following word bytes, so "0FFh", "0x1F" and
            // "101b" are single Number tokens. A hex value starting with a letter, such as "FFh",
            // falls to the word branch and becomes an Identifier.
            std::size_t end = sc.skipWhile(chars::kWord, sc.pos);
            sc.paintTo(end, TC::Number);
        } else if (kAsmWord(c)) {
            const std::size_t end = sc.skipWhile(kAsmWord, sc.pos);
            const std::string_view w = sc.slice(sc.pos, end);
            // The lists are checked in order: instructions, registers, directives. Any word longer
            // than one byte that starts with "." counts as a directive even if it is unlisted; a
            // lone "." is an Identifier.
            sc.paintTo(end, instructions().contains(w) ? TC::Keyword
                            : registers().contains(w)  ? TC::Keyword2
                            : directives().contains(w) || (w.size() > 1 && w[0] == '.') ? TC::Preprocessor
                                                                                        : TC::Identifier);
        } else if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
        } else {
            // Bytes that are neither space, word, quote nor operator stay Default.
            sc.forward();
        }
    }
    // Every line stands alone, so the incoming state is handed back unchanged.
    return st;
}

} // namespace qm::documents::colouring::lexers
