#!/usr/bin/env tclsh
# A small Tk window.
package require Tk

set count 0
set names [list Анна Борис "Вера Петрова"]

proc greet {name {times 1}} {
    global count
    # comment inside a body
    for {set i 0} {$i < $times} {incr i} {
        puts "Привет, $name! ($i)"
        incr count
    }
    return $count
}

foreach n $names {
    greet $n 2
}

button .b -text "Нажми" -command {
    tk_messageBox -message "Всего: ${count}"
}
label .l -textvariable count -width 20
pack .b .l -side top -fill x

set long "a string
over two lines"
set hex 0x1F; set pi 3.14159
if {[info exists env(HOME)]} { puts $env(HOME) } ;# trailing comment
