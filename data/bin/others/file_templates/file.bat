@echo off
rem Batch file

