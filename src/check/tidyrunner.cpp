#include "check/tidyrunner.h"

#include "check/messageformat.h"

#include <QFile>

#include <tidy.h>
#include <tidybuffio.h>

#include <algorithm>
#include <cstring>

namespace qm::check {

namespace {

struct Message {
    uint offset = 0; // size of the diagnostics buffer when the message arrived
    bool report = true; // false: a dialogue message (summary, notes), written in Tidy's own words
    int line = 0;
    int column = 0;
    bool previousLocation = false; // points back at an earlier place for the message before it
    bool needsIntervention = false;
    QString text; // report messages: the whole line
};

struct RunState {
    TidyBuffer *diagnostics = nullptr; // set once Tidy writes its messages there
    TidyMessageTexts *texts = nullptr;
    std::vector<Message> messages;
    QList<int> newlyUnusable;
};

const char *levelWord(TidyReportLevel level)
{
    switch (level) {
    case TidyInfo: return "Info: ";
    case TidyWarning: return "Warning: ";
    case TidyConfig: return "Config: ";
    case TidyAccess: return "Access: ";
    case TidyError: return "Error: ";
    case TidyBadDocument: return "Document: ";
    case TidyFatal: return "Fatal: ";
    default: return "";
    }
}

QString messageBody(TidyMessage m, const char *key, RunState &st)
{
    std::vector<MessageArg> args;
    int index = 0;
    for (TidyIterator it = tidyGetMessageArguments(m); it; ++index) {
        TidyMessageArgument a = tidyGetNextMessageArgument(m, &it);
        switch (tidyGetArgType(m, &a)) {
        case tidyFormatType_STRING: {
            const char *s = tidyGetArgValueString(m, &a);
            args.push_back(MessageArg::string(st.texts->argument(key, index, QString::fromUtf8(s ? s : ""))));
            break;
        }
        case tidyFormatType_UINT:
            args.push_back(MessageArg::number(qlonglong(tidyGetArgValueUInt(m, &a))));
            break;
        case tidyFormatType_INT:
            args.push_back(MessageArg::number(tidyGetArgValueInt(m, &a)));
            break;
        case tidyFormatType_DOUBLE:
            args.push_back({ArgKind::Real, {}, 0, tidyGetArgValueDouble(m, &a)});
            break;
        default:
            return QString::fromUtf8(tidyGetMessageDefault(m)); // an argument no format can take
        }
    }
    if (const QString *format = st.texts->format(key)) {
        if (auto s = formatArgs(*format, args))
            return *s;
        const int line = st.texts->lineOf(key);
        if (st.texts->markUnusable(line))
            st.newlyUnusable << line;
    }
    if (auto s = formatArgs(QString::fromUtf8(tidyGetMessageFormatDefault(m)), args))
        return *s;
    return QString::fromUtf8(tidyGetMessageDefault(m));
}

Bool TIDY_CALL onMessage(TidyMessage m)
{
    auto *st = static_cast<RunState *>(tidyGetAppData(tidyGetMessageDoc(m)));
    if (!st->diagnostics)
        return no; // before the diagnostics buffer exists Tidy would write to the process's stderr
    Message msg;
    msg.offset = st->diagnostics->size;
    const char *key = tidyGetMessageKey(m);
    if (!key)
        key = "";
    const TidyReportLevel level = tidyGetMessageLevel(m);
    msg.report = level >= TidyInfo && level <= TidyFatal;
    if (msg.report) {
        msg.line = tidyGetMessageLine(m);
        msg.column = tidyGetMessageColumn(m);
        msg.previousLocation = !std::strcmp(key, "PREVIOUS_LOCATION");
        if (msg.line > 0 && msg.column > 0)
            msg.text = QStringLiteral("line %1 column %2 - ").arg(msg.line).arg(msg.column);
        else
            msg.line = msg.column = 0;
        msg.text += QLatin1String(levelWord(level)) + messageBody(m, key, *st) + QLatin1Char('\n');
    } else {
        msg.needsIntervention = !std::strcmp(key, "STRING_NEEDS_INTERVENTION");
    }
    st->messages.push_back(std::move(msg));
    return yes; // Tidy writes its own text; whether it grew the buffer tells whether it is shown
}

// The shown messages in order, each in our wording.
QString diagnosticsText(std::vector<Message> &messages, const TidyBuffer &buffer)
{
    struct Entry {
        const Message *m;
        uint end;
        int line;
        int column;
    };
    std::vector<Entry> placed;
    std::vector<Entry> unplaced;
    int lastLine = 0;
    int lastColumn = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        const Message &m = messages[i];
        const uint end = i + 1 < messages.size() ? messages[i + 1].offset : buffer.size;
        if (m.line > 0 && !m.previousLocation) {
            lastLine = m.line;
            lastColumn = m.column;
        }
        if (end <= m.offset)
            continue; // Tidy's rules (show-warnings, show-errors, …) left it out
        if (m.line > 0) {
            // A back-reference stays with the message it belongs to.
            placed.push_back({&m, end, m.previousLocation && lastLine ? lastLine : m.line,
                              m.previousLocation && lastLine ? lastColumn : m.column});
        } else {
            unplaced.push_back({&m, end, 0, 0});
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Entry &a, const Entry &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    QString out;
    for (const auto *list : {&placed, &unplaced}) {
        for (const Entry &e : *list) {
            const Message &m = *e.m;
            if (m.report)
                out += m.text;
            else if (m.needsIntervention)
                out += QLatin1String(kDocumentHasErrors) + QLatin1Char('\n');
            else
                out += QString::fromUtf8(reinterpret_cast<const char *>(buffer.bp) + m.offset, e.end - m.offset);
        }
    }
    return out;
}

} // namespace

TidyOutcome runTidy(const QString &inputFile, const std::vector<TidySetting> &settings, TidyMessageTexts &texts)
{
    // Chosen before the document exists: otherwise Tidy follows the locale and sets the process's C
    // locale from the environment.
    tidySetLanguage("en");
    TidyDoc doc = tidyCreate();
    RunState st;
    st.texts = &texts;
    tidySetAppData(doc, &st);
    tidySetMessageCallback(doc, onMessage);
    TidyBuffer output;
    TidyBuffer diagnostics;
    tidyBufInit(&output);
    tidyBufInit(&diagnostics);

    for (const TidySetting &s : settings) {
        const TidyOptionId id = tidyOptGetIdForName(s.name.constData());
        if (id == N_TIDY_OPTIONS)
            continue;
        // Tidy aborts when a switch or number is set on an option of another type (some switches of
        // older releases are pick lists now, such as uppercase-attributes); those take the text.
        const TidyOptionType type = tidyOptGetType(tidyGetOption(doc, id));
        if (s.kind == TidySetting::Kind::Int && type == TidyInteger)
            tidyOptSetInt(doc, id, ulong(s.value.toLongLong()));
        else if (s.kind == TidySetting::Kind::Bool && type == TidyBoolean)
            tidyOptSetBool(doc, id, s.value == "yes" ? yes : no);
        else
            tidyOptSetValue(doc, id, s.value.constData());
    }
    int rc = tidySetErrorBuffer(doc, &diagnostics);
    st.diagnostics = &diagnostics;
    if (rc >= 0)
        rc = tidyParseFile(doc, QFile::encodeName(inputFile).constData());
    if (rc >= 0)
        rc = tidyCleanAndRepair(doc);
    if (rc >= 0)
        rc = tidyRunDiagnostics(doc);
    if (rc > 1 && !tidyOptSetBool(doc, TidyForceOutput, yes))
        rc = -1;
    if (rc >= 0)
        rc = tidySaveBuffer(doc, &output);

    TidyOutcome r;
    r.status = rc;
    if (rc >= 0 && output.bp)
        r.output = QByteArray(reinterpret_cast<const char *>(output.bp), qsizetype(output.size));
    r.diagnostics = diagnosticsText(st.messages, diagnostics);
    r.newlyUnusable = st.newlyUnusable;

    tidyBufFree(&output);
    tidyBufFree(&diagnostics);
    tidyRelease(doc);
    return r;
}

} // namespace qm::check
