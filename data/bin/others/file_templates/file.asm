; Assembler source

section .data

section .text
global _start

_start:
