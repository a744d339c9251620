/*
 * Holds one fixed source text per colouring scheme, each a raw string literal, and sampleText maps
 * a scheme id to its text. The text begins right after R"( with no leading newline and ends with a
 * newline before )". Schemes that have no entry get an empty QByteArray. The samples are read only
 * through sampleText.
 */
#include "documents/colouring/sampletexts.h"

namespace qm::documents::colouring {

namespace {

constexpr const char kHtml[] = R"(<!DOCTYPE html>
<?xml-stylesheet href="page.css"?>
<!-- A comment -->
<p class="note">Caf&eacute; &amp; tea</p>
<custom-card>an unknown tag</custom-card>
<![CDATA[ character data ]]>
)";

constexpr const char kXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE catalog SYSTEM "catalog.dtd">
<!-- A comment -->
<catalog>
  <book id="b1" lang="en">Tom &amp; Jerry</book>
  <![CDATA[ <raw> text ]]>
</catalog>
)";

constexpr const char kC[] = R"(#include <stdio.h>
/** Documentation comment */
/* A comment */
int main(void)
{
    char c = 'x'; // line comment
    unsigned long count = 42 + 0x1F;
    printf("%s\n", "hello");
    return count;
}
)";

constexpr const char kIdl[] = R"(#include "base.idl"
/** Documentation comment */
// A comment
module Bank {
    interface Account {
        readonly attribute long balance;
        void deposit(in unsigned long amount, in char code = 'a');
        const string name = "current";
        const short limit = 100;
    };
};
)";

constexpr const char kJava[] = R"(/** Documentation comment */
// A comment
@Override
public class Hello {
    private int count = 42;
    char c = 'x';
    public String greet(String name) {
        return "Hello, " + name + count;
    }
}
)";

constexpr const char kJs[] = R"(/** Documentation comment */
// A comment
function greet(name) {
    const pattern = /^[a-z]+$/i;
    let count = 42 + 1.5;
    console.log("Hello, " + name);
    return pattern.test(name) && count > 0;
}
)";

constexpr const char kCss[] = R"(/* A comment */
@media screen {
  body, .note > a:hover, #top, input[type="text"] {
    --gap: 4px;
    color: red;
    margin: var(--gap) 1.5em !important;
    font-family: "Open Sans", sans-serif;
    unknown-property: 1;
  }
}
)";

constexpr const char kPhp[] = R"(<?php
/** Documentation comment */
// A comment
function greet(string $name): int
{
    $count = 42 + strlen($name);
    echo "Hello, " . $name;
    return $count;
}
?>
)";

constexpr const char kPython[] = R"(# A comment
@staticmethod
def greet(name):
    count = len(name) + 42
    print("Hello, " + name)
    return count
)";

constexpr const char kPerl[] = R"(#!/usr/bin/perl
# A comment
my $count = 42;
my @names = ("one", 'two');
if ($names[0] =~ /^o/) {
    print "found\n";
}
sub total { return scalar(@names) + $count; }

=pod

Documentation

=cut
)";

// ".ok" is a widget path and "-integer", "-text" and "-command" are options in the Tcl lexer;
// "$name" inside the quoted string is painted as a variable.
constexpr const char kTcl[] = R"(# A comment
set count 42
proc greet {name} {
    global count
    puts "Hello, $name"
    return [expr {$count + 1}]
}
lsort -integer {3 1 2}
button .ok -text "OK" -command exit
pack .ok
)";

constexpr const char kUnix[] = R"(#!/bin/sh
# A comment
count=42
if [ "$count" -gt 1 ]; then
    echo "Hello, $USER"
fi
for f in *.txt; do cat "$f"; done
)";

constexpr const char kSql[] = R"(-- A comment
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    name VARCHAR(40) NOT NULL
);
SELECT COUNT(*), name FROM users WHERE id > 42 AND name = 'admin' OR id = @id;
)";

constexpr const char kPas[] = R"({$MODE OBJFPC}
{ A comment }
program Hello;
var
  Count: Integer;
begin
  Count := 42 + $1F;
  WriteLn('Hello', #13#10, Count);
end.
)";

// Dim, If, Then and End are keywords, while MsgBox and UCase are built-ins painted Keyword2 by the
// VBScript lexer.
constexpr const char kVbs[] = R"(' A comment
Dim count
count = 42
If count > 1 Then
    MsgBox "Hello, " & UCase("world")
End If
)";

constexpr const char kBat[] = R"(@echo off
rem A comment
:start
set NAME=world
echo Hello, %NAME% "and you"
if exist %1 goto start
)";

constexpr const char kAsma[] = R"(; A comment
section .data
msg db "Hello", 10
.code
start:
    mov eax, 42
    add ebx, eax
    ret
)";

constexpr const char kIni[] = R"(; A comment
[section]
key=value
)";

} // namespace

// Each literal converts to a QByteArray holding the bytes up to its terminating NUL.
QByteArray sampleText(SchemeId s)
{
    switch (s) {
    case SchemeId::Html: return kHtml;
    case SchemeId::Xml: return kXml;
    case SchemeId::C: return kC;
    case SchemeId::Idl: return kIdl;
    case SchemeId::Java: return kJava;
    case SchemeId::Js: return kJs;
    case SchemeId::Css: return kCss;
    case SchemeId::Php: return kPhp;
    case SchemeId::Python: return kPython;
    case SchemeId::Perl: return kPerl;
    case SchemeId::Tcl: return kTcl;
    case SchemeId::Unix: return kUnix;
    case SchemeId::Sql: return kSql;
    case SchemeId::Pas: return kPas;
    case SchemeId::Vbs: return kVbs;
    case SchemeId::Bat: return kBat;
    case SchemeId::Asma: return kAsma;
    case SchemeId::Ini: return kIni;
    // These cases fall through to the empty result below.
    case SchemeId::None:
    case SchemeId::Web:
    case SchemeId::Url: break;
    }
    return {};
}

} // namespace qm::documents::colouring
