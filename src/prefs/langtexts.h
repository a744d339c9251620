// Numbers of the language texts that the program shows as messages or composes captions from.
// Each must exist in every shipped language file (a test checks this).
#pragma once

namespace qm::txt {

inline constexpr int WebPageKind = 0;                       // first kind of the new-document dialog, matched by caption
inline constexpr int NoColouring = 4;                       // status bar: document has no colouring
inline constexpr int PipetteCaption = 94;                   // caption of the screen pipette window
inline constexpr int BrowserNotFound = 108;                 // external browser program could not be started
inline constexpr int MacroNamePrompt = 123;                 // prompt when naming or renaming a favourite macro
inline constexpr int ProjectFileMissing = 136;              // site manager: project file does not exist
inline constexpr int WizardDescriptionHint = 154;           // head wizard: preset text of the description memo
inline constexpr int WizardKeywordsHint = 155;              // head wizard: preset text of the keywords memo
inline constexpr int WizardNext = 156;                      // head wizard: caption of the next button
inline constexpr int Cancel = 157;                          // table size grid: label while the pointer is over it; HTML check: progress button
inline constexpr int WizardFinish = 158;                    // head wizard / site wizard: caption of the finish button
inline constexpr int YesWord = 164;                         // relative-path question: yes button (first letter raised)
inline constexpr int NoWord = 165;                          // relative-path question: no button; empty reference node
inline constexpr int CloseButton = 20;                      // "Закрыть": re-encode dialog's close button
inline constexpr int ConvertTextCaption = 348;              // "Перекодировать текст ...": re-encode dialog caption
inline constexpr int FileNotFound = 176;                    // open by path: the file does not exist
inline constexpr int CopySiteTemplatePrompt = 177;          // new site from template: copy into folder %1?
inline constexpr int SiteTemplateCopyFailed = 178;          // new site from template: copying failed
inline constexpr int SiteTemplateCopied = 179;              // new site from template: copying succeeded
inline constexpr int SiteFolderChooserTitle = 180;          // new site from template: folder chooser title
inline constexpr int ReplaceColourButton = 195;             // colour dialog in replace mode: insert button caption
inline constexpr int ReferenceAttributes = 196;             // HTML reference: attributes node of a tag
inline constexpr int ReferenceEvents = 197;                 // HTML reference: events node of a tag
inline constexpr int FindAction = 202;                      // search window: action button in find mode
inline constexpr int PrinterSetupFailed = 215;              // printer setup dialog could not be opened
inline constexpr int MacroRenameFailed = 222;               // macro manager: renaming the file failed
inline constexpr int WizardForward = 455;                   // "Вперёд"; also the browser's forward button
inline constexpr int Refresh = 531;                         // "Обновить"
inline constexpr int BrowserStop = 979;                     // the browser's stop button
inline constexpr int BrowserModuleMissing = 980;            // the browser engine's module could not be loaded: %1
inline constexpr int HandoffFailed = 986;                   // a running copy did not take the file; this copy opened it
inline constexpr int SaveFailed = 987;                      // saving failed: %1 (the file); the reason follows
inline constexpr int LineEndsLabel = 1000;                  // file properties: label of the line ends
inline constexpr int MixedLineEnds = 1001;                  // file properties: the text mixes line-end kinds
inline constexpr int ProjectFilesLeftOut = 1002;            // files whose paths cannot be keys of a project file: %1
inline constexpr int ProjectNoFileList = 1003;              // import: %1 holds no file list, nothing imported
inline constexpr int ProjectNameUnusable = 1004;            // site wizard: the name cannot be a file name
inline constexpr int FileUnreadable = 1005;                 // the file %1 cannot be read
inline constexpr int NameUnusable = 1006;                   // a new file or folder name holds "/" or is "." / ".."
inline constexpr int PublishSettingsCommand = 1007;         // site manager: publishing settings (menu item, caption)
inline constexpr int PublishCommand = 1008;                 // site manager: upload changed files (menu item, caption)
inline constexpr int PublishAccountLabel = 1009;            // publishing settings: the FTP account
inline constexpr int PublishLocalLabel = 1010;              // publishing settings: the site's folder here
inline constexpr int PublishRemoteLabel = 1011;             // publishing settings: the site's folder on the server
inline constexpr int PublishNotSetUp = 1012;                // upload changed files: no account chosen yet
inline constexpr int PublishNothing = 1013;                 // upload changed files: nothing changed
inline constexpr int PublishNew = 1014;                     // upload list: the file is not on the server
inline constexpr int PublishChanged = 1015;                 // upload list: changed here
inline constexpr int PublishConflict = 1016;                // upload list: changed here and on the server
inline constexpr int PublishUpload = 1017;                  // upload list: the upload button
inline constexpr int PublishDone = 1018;                    // files uploaded: %1
inline constexpr int PublishStopped = 1019;                 // the upload stopped: %1 (why)
inline constexpr int PublishChecking = 1020;                // progress while the server is listed
inline constexpr int PublishConflictNote = 1021;            // upload list: why some files are not checked
inline constexpr int FtpErrorCannotConnect = 1041;          // the server cannot be reached
inline constexpr int FtpErrorLoginRefused = 1042;           // the user name or password was refused
inline constexpr int FtpErrorNoTls = 1043;                  // a TLS account and the server offers no TLS
inline constexpr int FtpErrorPeerRefused = 1044;            // the certificate or host key was not trusted
inline constexpr int FtpErrorRefused = 1045;                // the server refused the command
inline constexpr int FtpErrorDataConnection = 1046;         // the data connection could not be opened
inline constexpr int FtpErrorConnectionLost = 1047;         // the connection broke
inline constexpr int FtpErrorLocalFile = 1048;              // a local file could not be read or written
inline constexpr int FtpErrorBadName = 1049;                // a name the protocol cannot carry
inline constexpr int FtpErrorNotConnected = 1050;           // no server is connected
inline constexpr int FtpErrorFailed = 1051;                 // any other FTP failure
inline constexpr int FtpErrorDetail = 1052;                 // the server's or system's own words: %1
inline constexpr int FtpUnsafeNamesSkipped = 1053;          // remote names that cannot be local names, skipped: %1
inline constexpr int FtpLocalItemsSkipped = 1054;           // local items not copied (links to folders, special files): %1
inline constexpr int FtpPasswordLost = 1055;                // the stored password of account %1 cannot be deciphered
inline constexpr int FtpAccountNameUnusable = 1056;         // account editor: the name cannot be an account name
inline constexpr int FtpProtocolLabel = 1057;               // account editor: label of the protocol choice
inline constexpr int FtpProtocolPlain = 1058;               // account editor: plain FTP
inline constexpr int FtpProtocolTls = 1059;                 // account editor: FTP over explicit TLS
inline constexpr int FtpProtocolSftp = 1060;                // account editor: SFTP
inline constexpr int FtpCheckingTls = 1061;                 // account editor: note while the server is asked about TLS
inline constexpr int FtpConnecting = 1062;                  // FTP status bar while connecting to %1
inline constexpr int FtpTrustCaption = 1063;                // caption of the certificate and host key question
inline constexpr int FtpUnknownCertificate = 1064;          // trust question: a certificate not trusted yet at %1
inline constexpr int FtpChangedCertificate = 1065;          // trust question: the certificate at %1 changed
inline constexpr int FtpUnknownHostKey = 1066;              // trust question: a host key not known yet at %1
inline constexpr int FtpChangedHostKey = 1067;              // trust question: the host key at %1 changed
inline constexpr int FtpFingerprintLabel = 1068;            // trust question: fingerprint
inline constexpr int FtpKeyTypeLabel = 1069;                // trust question: key type
inline constexpr int FtpSubjectLabel = 1070;                // trust question: certificate subject
inline constexpr int FtpIssuerLabel = 1071;                 // trust question: certificate issuer
inline constexpr int FtpValidFromLabel = 1072;              // trust question: start of validity
inline constexpr int FtpValidUntilLabel = 1073;             // trust question: end of validity
inline constexpr int FtpProblemLabel = 1074;                // trust question: why the certificate is not vouched for
inline constexpr int FtpTrustOnce = 1075;                   // trust question: button, this session only
inline constexpr int FtpTrustAlways = 1076;                 // trust question: button, remembered
inline constexpr int FtpTrustRefuse = 1077;                 // trust question: button, refuse
inline constexpr int FtpClientCaption = 388;                // FTP client window caption; main menu item "FTP1"
inline constexpr int FtpConnect = 389;                      // FTP menu: connect (opens the accounts dialog); accounts dialog button
inline constexpr int FtpAddConnection = 390;                // FTP menu: add an account
inline constexpr int FtpDisconnect = 391;                   // FTP menu: disconnect
inline constexpr int FtpReconnect = 392;                    // FTP menu: reconnect
inline constexpr int FtpAccountNameLabel = 393;             // account editor: account name; 394-398 server, user, password, folder, port
inline constexpr int FtpEditAccount = 399;                  // accounts dialog: edit button
inline constexpr int FtpAccountCaption = 417;               // account editor caption
inline constexpr int FtpAccountsCaption = 418;              // accounts dialog caption
inline constexpr int FtpAddAccount = 451;                   // accounts dialog: add button ("Добавить")
inline constexpr int PassiveMode = 220;                     // account editor: passive mode check box
inline constexpr int SkipButton = 279;                      // FTP replace question: skip
inline constexpr int SkipAllButton = 402;                   // FTP replace question: skip all
inline constexpr int ReplaceAllButton = 464;                // "Заменить всё"; FTP replace question: replace all
inline constexpr int NewFileCommand = 605;                  // "Создать новый файл": site manager and FTP panes; remote new file title
inline constexpr int NewFolderCommand = 606;                // "Создать новую папку": site manager and FTP panes; remote new folder title
inline constexpr int RenameCommand = 611;                   // "Переименовать": site manager and FTP panes
inline constexpr int ProjectInspectorCaption = 74;          // site manager window caption
inline constexpr int ProjectsLabel = 213;                   // site manager: label of the project list
inline constexpr int DeleteProjectCommand = 217;            // site manager: delete project
inline constexpr int ProjectMenu = 598;                     // site manager: "Проект" menu; 599-601 its items
inline constexpr int FilesMenu = 602;                       // site manager: "Файлы" menu; 603-614 its items
inline constexpr int FunctionsMenu = 615;                   // site manager: "Функции" menu
inline constexpr int CheckMarksMenu = 643;                  // site manager: "Выделение" submenu
inline constexpr int EncodingListBadLine = 1022;            // "Encodings.txt" %1: line %2 has no code page number
inline constexpr int CodePageUnsupported = 1023;            // conversion: code page %1 is not supported
inline constexpr int NotInEncoding = 1024;                  // conversion: the bytes are not valid in %1 (UTF-8)
inline constexpr int ChooseTargetEncoding = 1025;           // re-encode dialog: no target encoding chosen
inline constexpr int FromEncodingLabel = 1026;              // re-encode dialog: label of the source list
inline constexpr int ToEncodingLabel = 1027;                // re-encode dialog: label of the target list
inline constexpr int SelectedTextOnly = 1028;               // re-encode dialog: check box
inline constexpr int ConvertButton = 1029;                  // re-encode dialog: convert button
inline constexpr int RereadAs = 1030;                       // status bar encoding menu: heading; the panel's hint
inline constexpr int FileNotWritten = 1031;                 // save to file: %1 could not be written
inline constexpr int ReplaceWithLabel = 1078;               // search window: label of the replacement text
inline constexpr int BadRegularExpression = 1079;           // search: the regular expression is wrong: %1 (the engine's words) at character %2
inline constexpr int SearchTooComplex = 1080;               // search: the regular expression took too many steps or too long; nothing changed
inline constexpr int PreviewFollowsTyping = 1081;           // view menu: the visible preview follows the text as it is typed
inline constexpr int PipetteUnavailable = 1086;             // colour dialog: the screen cannot be read and the desktop has no colour picker
inline constexpr int AssociationsNotSaved = 1087;          // preferences: the file associations could not be saved: %1 (file and reason)
inline constexpr int EncodingsNotRewritten = 1088;         // preferences: the encoding list %1 could not be rewritten; the reason follows
inline constexpr int PrintGeneralPage = 1092;               // print settings: caption of the general page
inline constexpr int ExportPdfCommand = 1093;               // export menu: the printed pages into a PDF file
inline constexpr int NoPrinter = 1094;                      // print: no printer is installed, nothing printed
inline constexpr int SettingsCaption = 60;                  // "Настройки": site manager settings dialog caption
inline constexpr int InspectorOpacity = 224;                // site manager settings: label of the opacity bar
inline constexpr int AddFilesHint = 214;                    // site wizard / site manager: add files
inline constexpr int DeleteHint = 27;                       // site wizard: remove the selected files
inline constexpr int ClearHint = 528;                       // site wizard: empty the file list
inline constexpr int SiteWizardCaption = 637;               // new-project wizard caption
inline constexpr int SiteFilesStep = 638;                   // site wizard: heading of step 2
inline constexpr int SiteNameLabel = 639;                   // site wizard: label of the name
inline constexpr int AddFolderHint = 640;                   // site wizard / site manager: add a folder
inline constexpr int PathLabel = 106;                       // "Путь"; file properties: the folder
inline constexpr int NameColumn = 413;                      // "Имя": name columns; file properties
inline constexpr int SizeColumn = 414;                      // "Размер": size columns; file properties
inline constexpr int DateColumn = 415;                      // "Дата": date columns; file properties
inline constexpr int AttributesColumn = 416;                // "Атрибуты": attribute columns; file properties
inline constexpr int EncodingLabel = 505;                   // "Кодировка"; file properties
inline constexpr int BrowserPreviewPage = 227;              // preferences: tree node of the browser page
inline constexpr int BrowserLabel = 237;                    // preferences: "Браузер 1"; 238-241 are browsers 2-5
inline constexpr int ServerRootLabel = 246;                 // preferences: label of the localhost root folder
inline constexpr int Bookmark = 250;                        // bookmark menu items: text + " " + digit
inline constexpr int AllReplaced = 277;                     // replace all finished with at least one match
inline constexpr int SampleText = 293;                      // text and marquee dialogs: default text
inline constexpr int MacroRecording = 295;                  // status bar while a macro is recorded
inline constexpr int TipTitle = 307;                        // tip of the day window caption
inline constexpr int ShortcutClash = 308;                   // shortcut already taken: text + " " + command path + " !"
inline constexpr int DropManyFilesPrompt = 309;             // several files dropped: open them all?
inline constexpr int TipPrevious = 310;                     // tip window: link to the previous tip
inline constexpr int TipNext = 311;                         // tip window: link to the next tip
inline constexpr int TipsAtStartup = 312;                   // tip window: do-not-show-at-start-up check box
inline constexpr int ZoomWholePage = 315;                   // print preview zoom list: whole page
inline constexpr int ZoomPageWidth = 316;                   // print preview zoom list: page width
inline constexpr int MacroPromptQuestion = 280;             // macro prompt: what to do with the recorded macro
inline constexpr int RunMacro = 281;                        // macro prompt: run button (also the menu item)
inline constexpr int AddMacroToFavourites = 282;            // macro prompt: add-to-favourites button
inline constexpr int DecideLater = 283;                     // macro prompt: close button
inline constexpr int MacroManagerCaption = 403;             // macro manager window caption
inline constexpr int RenameButton = 611;                    // macro manager: rename button
inline constexpr int MacroManagerClose = 647;                 // macro manager: close button
inline constexpr int MacroLoadFailed = 1032;                // the macro file %1 cannot be loaded: %2 (one of the reasons below)
inline constexpr int MacroBadCount = 1033;                  // reason: event count %1 impossible for %2 bytes
inline constexpr int MacroTextPastEnd = 1034;               // reason: text length at byte %1 (%2 bytes) past the end
inline constexpr int MacroUnknownCommand = 1035;            // reason: command number %1 at byte %2 unknown
inline constexpr int MacroFileCut = 1036;                   // reason: the file ends at byte %1 inside an entry
inline constexpr int MacroFileTooLarge = 1037;              // reason: larger than %1 MB
inline constexpr int MacroSaveFailed = 1038;                // the macro could not be saved to %1; the reason follows
inline constexpr int MacroNameUnusable = 1039;              // favourite name with a slash, backslash or leading dot
inline constexpr int MacroDeleteFailed = 1040;              // macro manager: the favourite %1 could not be deleted
inline constexpr int MacroNameEmpty = 331;                  // favourite macro name is empty
inline constexpr int MacroNameTooLong = 332;                // favourite macro name longer than 20 characters
inline constexpr int PauseRecording = 351;                  // macro menu: pause item while recording
inline constexpr int ResumeRecording = 352;                 // macro menu: pause item while paused
inline constexpr int AlreadyInEncoding = 358;               // detection found the working encoding %1
inline constexpr int FtpServerMissing = 359;                // FTP account editor: server is empty
inline constexpr int FtpDeleting = 360;                     // FTP progress label while deleting
inline constexpr int FtpConnectFailed = 361;                // FTP connection failed (retry / cancel)
inline constexpr int FtpConnected = 362;                    // FTP status bar after connecting
inline constexpr int FtpDisconnected = 366;                 // FTP status bar after disconnecting
inline constexpr int SaveChangesPrompt = 367;               // closing a modified document: save it?
inline constexpr int SaveChangesTitle = 368;                // title of the save question, + " - " + tab caption
inline constexpr int StatsWords = 369;                      // document statistics: words
inline constexpr int StatsNote = 370;                       // document statistics: closing note (with \n)
inline constexpr int StatsCharacters = 371;                 // document statistics: characters
inline constexpr int NotForThisType = 372;                  // command not available for the document type
inline constexpr int FtpTransferring = 373;                 // FTP progress label while copying an item
inline constexpr int RelativePathPrompt = 375;              // write a relative path for the chosen file?
inline constexpr int DontAskAgain = 376;                    // check box of the relative-path and macro questions
inline constexpr int FtpUploading = 379;                    // FTP progress label while uploading a folder's items
inline constexpr int FtpReplacePrompt = 380;                // FTP transfer: %1 exists, replace it?
inline constexpr int ConvertEncodingPrompt = 381;           // detected encoding %1, convert to %2? (with \n)
inline constexpr int FtpDeletePrompt = 401;                 // FTP client: delete the selected items?
inline constexpr int LocalhostFolderMissing = 405;          // server preview: root folder missing (with \n)
inline constexpr int MacroPaused = 423;                     // status bar while macro recording is paused
inline constexpr int TableSizeMissing = 426;                // table dialog: rows or columns empty
inline constexpr int TableBuildFailed = 427;                // table dialog: the table could not be built
inline constexpr int GridColumnsSuffix = 432;               // table size grid label after the column count
inline constexpr int GridRowsSuffix = 433;                  // table size grid label after the row count
inline constexpr int ScriptValueEmpty = 435;                // script library: empty property value refused
inline constexpr int NotFound = 436;                        // search found nothing
inline constexpr int DropManyFilesTitle = 437;              // title of the several-files question
inline constexpr int MissingFilesTitle = 438;               // title of the missing-project-files question
inline constexpr int LocalhostAddressMissing = 439;         // server preview: address not set (with \n)
inline constexpr int AutoCorrectWordTitle = 442;            // new auto-correction pair: word box title
inline constexpr int AutoCorrectWordPrompt = 443;           // new auto-correction pair: word prompt
inline constexpr int AutoCorrectReplacementTitle = 444;     // new auto-correction pair: replacement box title
inline constexpr int AutoCorrectReplacementPrompt = 445;    // new auto-correction pair: replacement prompt
inline constexpr int AllFilesFilter = 446;                  // file dialogs: the all-files filter entry
inline constexpr int ListStyleSquare = 447;                 // text dialog bullet style: square
inline constexpr int ListStyleDisc = 448;                   // text dialog bullet style: disc
inline constexpr int ListStyleCircle = 449;                 // text dialog bullet style: circle
inline constexpr int NewExtensionPrompt = 451;              // file associations: prompt for a new extension
inline constexpr int WizardBack = 456;                      // head wizard back button: "<< " + text; browser back
inline constexpr int TidyWarning = 514;                     // check log: warning row caption
inline constexpr int TidyError = 515;                       // check log: error row caption
inline constexpr int TidyDocumentHasErrors = 516;           // the checked document has errors
inline constexpr int StatsLines = 520;                      // document statistics: lines
inline constexpr int ReloadTitle = 542;                     // title of the reload question
inline constexpr int ReloadPrompt = 543;                    // reload the file and lose changes?
inline constexpr int Modified = 544;                        // status bar: document is modified
inline constexpr int ImageFilesFilter = 545;                // image file fields: the image filter entries
inline constexpr int ChangeTitle = 585;                     // title when renaming a macro or changing a date format
inline constexpr int DateFormatChangePrompt = 586;          // date dialog: prompt when changing a format
inline constexpr int DateFormatAddTitle = 587;              // date dialog: title when adding a format
inline constexpr int DateFormatAddPrompt = 588;             // date dialog: prompt when adding a format
inline constexpr int MissingProjectFilesPrompt = 616;       // project files missing on disk: remove them?
inline constexpr int ProjectFileFilter = 617;               // open project file: filter entry
inline constexpr int ImportProjectFilter = 618;             // import project: filter entry
inline constexpr int NewFileName = 619;                     // new file: input box title (remote: prompt)
inline constexpr int NewFolderName = 620;                   // new folder: input box title (remote: prompt)
inline constexpr int RemoveFolderFromProjectPrompt = 621;   // remove a folder from the project?
inline constexpr int ConfirmTitle = 622;                    // title of the site manager's questions
inline constexpr int RemoveCheckedFromProjectPrompt = 623;  // remove the checked rows from the project?
inline constexpr int DeleteFolderFromDiskPrompt = 624;      // delete a folder from disk?
inline constexpr int DeleteFileFromDiskPrompt = 625;        // delete a file from disk?
inline constexpr int DeleteCheckedFromDiskPrompt = 626;     // delete the checked rows from disk?
inline constexpr int DeleteProjectPrompt = 627;             // delete the selected project?
inline constexpr int RenameTitle = 628;                     // rename: input box title
inline constexpr int RenamePrompt = 629;                    // rename: input box prompt
inline constexpr int NewFilePrompt = 630;                   // new local file: input box prompt
inline constexpr int NewFolderPrompt = 631;                 // new local folder: input box prompt
inline constexpr int ChooseFolderTitle = 632;               // add folder: folder chooser caption
inline constexpr int IncludeSubfoldersPrompt = 633;         // add folder: include subfolders?
inline constexpr int IncludeSubfoldersTitle = 634;          // title of the subfolders question
inline constexpr int WizardStep = 635;                      // site wizard step marker: text + " 1." / " 2."
inline constexpr int SiteNameMissing = 641;                 // site wizard: the name is empty
inline constexpr int NameAlreadyExists = 642;               // project or FTP account name already taken
inline constexpr int NewExtensionTitle = 778;               // file associations: title of the new-extension box
inline constexpr int FastPreviewOnHint = 781;               // fast-preview toggle hint while it is on
inline constexpr int FastPreviewOffHint = 782;              // fast-preview toggle hint while it is off
inline constexpr int CloseLog = 477;                        // caption of the log panel's close link
inline constexpr int EditorPage = 785;                      // caption of a tab's editor page
inline constexpr int PreviewPage = 786;                     // caption of a tab's preview page
inline constexpr int ReplaceAction = 792;                   // search window: action button in replace mode

// Every constant above, for the check that the language files carry them all.
inline constexpr int BadShortcutLines = 800;                // lines of the shortcut file %1 that are not codes
inline constexpr int TempCleanupFailed = 801;               // exit: temporary files left; close anyway?
inline constexpr int UnmappableCharacter = 802;             // save: code page %1 cannot hold %2 (line %3); UTF-8?
inline constexpr int GiantLine = 803;                       // open: file %1 has a line of %2 bytes; open anyway?
inline constexpr int TidyTextsUnusable = 804;               // HTML check: lines %2 of tidy.txt %1 missing or unfit
inline constexpr int NotAnInteger = 805;                    // HTML check: a number field holds %1, not an integer
inline constexpr int TidyHelperNotStarted = 981;            // HTML check: the helper program could not start: %1
inline constexpr int TidyHelperStopped = 982;               // HTML check: Tidy ended without a result (panic, crash): %1
inline constexpr int TidyHelperBadResult = 983;             // HTML check: the helper's result is unreadable: %1
inline constexpr int TidyChecking = 984;                    // HTML check: label of the progress window while Tidy runs
inline constexpr int TidyCheckCancelled = 985;              // HTML check: the user cancelled the run
inline constexpr int LongLinesBroken = 988;                 // open: file %1 has a line of %2 bytes; shown broken into %3-byte lines, read-only
inline constexpr int EditBrokenLines = 989;                 // open: button of that bar: make the broken text the editable document
inline constexpr int NewDocTemplatesPage = 1082;            // new-document window: caption of the templates page
inline constexpr int NewDocCreate = 1083;                   // new-document window: the button that creates from a template
inline constexpr int TemplateReplaceFiles = 1084;           // new site from template: the folder %1 already holds %2; replace?
inline constexpr int WizardRefreshInterval = 1085;          // head wizard: label of the refresh interval

inline constexpr int ManualNotFound = 1089;                  // help: the user manual %1 is not there
inline constexpr int AddressNotOpened = 1090;                // help: no program opened the address %1
inline constexpr int DatePatternUnusable = 1091;             // date window: a format that cannot be a key of date.ini

inline constexpr int kAllMessages[] = { CloseLog, BadShortcutLines, TempCleanupFailed, UnmappableCharacter, GiantLine,
    TidyTextsUnusable, NotAnInteger, TidyHelperNotStarted, TidyHelperStopped, TidyHelperBadResult, TidyChecking,
    TidyCheckCancelled, LongLinesBroken, EditBrokenLines,
    WebPageKind, NoColouring, PipetteCaption, BrowserNotFound, MacroNamePrompt, ProjectFileMissing,
    WizardDescriptionHint, WizardKeywordsHint, WizardNext, Cancel, WizardFinish, YesWord, NoWord,
    FileNotFound, CopySiteTemplatePrompt, SiteTemplateCopyFailed, SiteTemplateCopied,
    SiteFolderChooserTitle, ReplaceColourButton, ReferenceAttributes, ReferenceEvents, FindAction,
    PrinterSetupFailed, MacroRenameFailed, BrowserPreviewPage, Bookmark, AllReplaced, SampleText,
    BrowserLabel, BrowserLabel + 4, ServerRootLabel, WizardForward, Refresh, BrowserStop,
    BrowserModuleMissing,
    MacroRecording, TipTitle, ShortcutClash, DropManyFilesPrompt, TipPrevious, TipNext,
    TipsAtStartup, ZoomWholePage, ZoomPageWidth, MacroNameEmpty, MacroNameTooLong, PauseRecording,
    ResumeRecording, AlreadyInEncoding, FtpServerMissing, FtpDeleting, FtpConnectFailed,
    FtpConnected, FtpDisconnected, SaveChangesPrompt, SaveChangesTitle, StatsWords, StatsNote,
    StatsCharacters, NotForThisType, FtpTransferring, RelativePathPrompt, DontAskAgain,
    FtpUploading, FtpReplacePrompt, ConvertEncodingPrompt, FtpDeletePrompt, LocalhostFolderMissing,
    MacroPaused, TableSizeMissing, TableBuildFailed, GridColumnsSuffix, GridRowsSuffix,
    ScriptValueEmpty, NotFound, DropManyFilesTitle, MissingFilesTitle, LocalhostAddressMissing,
    AutoCorrectWordTitle, AutoCorrectWordPrompt, AutoCorrectReplacementTitle,
    AutoCorrectReplacementPrompt, AllFilesFilter, ListStyleSquare, ListStyleDisc, ListStyleCircle,
    NewExtensionPrompt, WizardBack, TidyWarning, TidyError, TidyDocumentHasErrors, StatsLines,
    ReloadTitle, ReloadPrompt, Modified, ImageFilesFilter, ChangeTitle, DateFormatChangePrompt,
    DateFormatAddTitle, DateFormatAddPrompt, MissingProjectFilesPrompt, ProjectFileFilter,
    ImportProjectFilter, NewFileName, NewFolderName, RemoveFolderFromProjectPrompt, ConfirmTitle,
    RemoveCheckedFromProjectPrompt, DeleteFolderFromDiskPrompt, DeleteFileFromDiskPrompt,
    DeleteCheckedFromDiskPrompt, DeleteProjectPrompt, RenameTitle, RenamePrompt, NewFilePrompt,
    NewFolderPrompt, ChooseFolderTitle, IncludeSubfoldersPrompt, IncludeSubfoldersTitle, WizardStep,
    SiteNameMissing, NameAlreadyExists, NewExtensionTitle, FastPreviewOnHint, FastPreviewOffHint,
    EditorPage, PreviewPage, ReplaceAction,
    CloseButton, ConvertTextCaption, EncodingListBadLine, CodePageUnsupported, NotInEncoding,
    ChooseTargetEncoding, FromEncodingLabel, ToEncodingLabel, SelectedTextOnly, ConvertButton, RereadAs,
    FileNotWritten,
    ProjectFilesLeftOut, ProjectNoFileList, ProjectNameUnusable, FileUnreadable, NameUnusable, SettingsCaption,
    InspectorOpacity, AddFilesHint, DeleteHint, ClearHint, SiteWizardCaption, SiteFilesStep, SiteNameLabel,
    AddFolderHint, ProjectInspectorCaption, ProjectsLabel, DeleteProjectCommand, ProjectMenu, FilesMenu,
    FunctionsMenu, CheckMarksMenu, PublishSettingsCommand, PublishCommand, PublishAccountLabel, PublishLocalLabel,
    PublishRemoteLabel, PublishNotSetUp, PublishNothing, PublishNew, PublishChanged, PublishConflict, PublishUpload,
    PublishDone, PublishStopped, PublishChecking, PublishConflictNote,
    MacroPromptQuestion, RunMacro, AddMacroToFavourites, DecideLater, MacroManagerCaption, RenameButton,
    MacroManagerClose, MacroLoadFailed, MacroBadCount, MacroTextPastEnd, MacroUnknownCommand, MacroFileCut,
    MacroFileTooLarge, MacroSaveFailed, MacroNameUnusable, MacroDeleteFailed,
    FtpErrorCannotConnect, FtpErrorLoginRefused, FtpErrorNoTls, FtpErrorPeerRefused, FtpErrorRefused,
    FtpErrorDataConnection, FtpErrorConnectionLost, FtpErrorLocalFile, FtpErrorBadName, FtpErrorNotConnected,
    FtpErrorFailed, FtpErrorDetail, FtpUnsafeNamesSkipped, FtpLocalItemsSkipped, FtpPasswordLost,
    FtpAccountNameUnusable, FtpProtocolLabel, FtpProtocolPlain, FtpProtocolTls, FtpProtocolSftp,
    FtpCheckingTls, FtpConnecting, FtpTrustCaption, FtpUnknownCertificate, FtpChangedCertificate,
    FtpUnknownHostKey, FtpChangedHostKey, FtpFingerprintLabel, FtpKeyTypeLabel, FtpSubjectLabel,
    FtpIssuerLabel, FtpValidFromLabel, FtpValidUntilLabel, FtpProblemLabel, FtpTrustOnce, FtpTrustAlways,
    FtpTrustRefuse, FtpClientCaption, FtpConnect, FtpAddConnection, FtpDisconnect, FtpReconnect,
    FtpAccountNameLabel, FtpEditAccount, FtpAccountCaption, FtpAccountsCaption, FtpAddAccount, PassiveMode,
    SkipButton, SkipAllButton, ReplaceAllButton, NewFileCommand, NewFolderCommand, RenameCommand,
    EditorPage, PreviewPage, ReplaceAction, ReplaceWithLabel, BadRegularExpression, SearchTooComplex,
    PreviewFollowsTyping, NewDocTemplatesPage, NewDocCreate, TemplateReplaceFiles, WizardRefreshInterval,
    PipetteUnavailable,
    AssociationsNotSaved, EncodingsNotRewritten,
    ManualNotFound, AddressNotOpened, DatePatternUnusable,
    PrinterSetupFailed, PrintGeneralPage, ExportPdfCommand, NoPrinter,
};

} // namespace qm::txt
