Option Explicit

Dim message
message = "Hello"
WScript.Echo message
