' Shows the files of a folder.
Option Explicit

Dim fso, folder, file, count, total
Set fso = CreateObject("Scripting.FileSystemObject")
Set folder = fso.GetFolder("C:\Temp")
count = 0
total = &H1F + &O17 + 3.5E2

For Each file In folder.Files
    If LCase(Right(file.Name, 4)) = ".txt" Then
        count = count + 1
    End If
Next

Rem the message
MsgBox "Файлов: " & count & vbCrLf & "He said ""hi""", vbInformation, "Итог"

Function Twice(ByVal n)
    Twice = n * 2 ' doubled
End Function

Sub Report()
    Dim d
    d = #1/15/2024#
    WScript.Echo Twice(count), d, _
        Now()
End Sub

Select Case count
    Case 0: Report
    Case Else: WScript.Quit 1
End Select
