; Prints a message (MASM, 32-bit).
.386
.model flat, stdcall
option casemap:none

include windows.inc
includelib kernel32.lib

MAX_LEN equ 100h

.data
message db "Привет, мир!", 13, 10, 0
buffer  db MAX_LEN dup(?)
count   dd 0
mask    dw 0FFFFh, 1010b, 777o, 0x1F

.code
start:
    mov eax, offset message      ; address of the text
    xor ecx, ecx
next_char:
    cmp byte ptr [eax + ecx], 0
    je done
    inc ecx
    jmp next_char
done:
    mov [count], ecx
    push 0
    call ExitProcess

Strlen proc uses esi, text:dword
    mov esi, text
    xor eax, eax
    ret
Strlen endp

end start
