@echo off
rem Copies the reports to a backup folder.
:: another comment
setlocal enabledelayedexpansion

set SRC=%~dp0reports
set "DEST=D:\Backup\%DATE%"
set /a COUNT=0

if not exist "%DEST%" mkdir "%DEST%"

for %%f in ("%SRC%\*.txt") do (
    copy "%%f" "%DEST%" > nul
    set /a COUNT+=1
)

echo Copied !COUNT! files to %DEST%
if %ERRORLEVEL% neq 0 goto failed
call :log "done" 2>&1
goto :eof

:failed
echo Ошибка копирования >> errors.log
exit /b 1

:log
echo %1 >> backup.log
goto :eof
