// Shared by the print tests: running the outside programs that read our output back (Tidy,
// LibreOffice, pdflatex, poppler's pdftotext and pdftoppm), and the pixels of a rendered page.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace qm::test::print {

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString &program, const QStringList &args, const QString &workDir = QString(),
                       int timeoutMs = 180000)
{
    ToolRun r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return r;
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(path, args);
    r.started = p.waitForStarted();
    if (!r.started)
        return r;
    p.closeWriteChannel();
    p.waitForFinished(timeoutMs);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The text of a PDF file (pdftotext, layout kept), or an empty text when it could not be read.
inline QString pdfText(const QString &pdf)
{
    const ToolRun r = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return r.exitCode == 0 ? QString::fromUtf8(r.out) : QString();
}

// The first page of a PDF rendered by pdftoppm as RGB pixels.
struct Picture {
    int width = 0;
    int height = 0;
    QByteArray rgb; // width * height * 3 bytes
    // How many pixels satisfy the test.
    template <typename Test>
    int count(Test &&test) const
    {
        int n = 0;
        for (qsizetype i = 0; i + 2 < rgb.size(); i += 3)
            n += test(quint8(rgb[i]), quint8(rgb[i + 1]), quint8(rgb[i + 2])) ? 1 : 0;
        return n;
    }
};

inline Picture renderFirstPage(const QString &pdf, int dpi = 100)
{
    Picture pic;
    const ToolRun r = runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), pdf});
    if (r.exitCode != 0 || !r.out.startsWith("P6"))
        return pic;
    // "P6\n<w> <h>\n255\n" then the pixels.
    const QByteArray &d = r.out;
    qsizetype pos = 2;
    int fields[3] = {};
    for (int &f : fields) {
        while (pos < d.size() && QChar::isSpace(uchar(d[pos])))
            ++pos;
        qsizetype start = pos;
        while (pos < d.size() && d[pos] >= '0' && d[pos] <= '9')
            ++pos;
        f = d.mid(start, pos - start).toInt();
    }
    ++pos;
    pic.width = fields[0];
    pic.height = fields[1];
    pic.rgb = d.mid(pos, qsizetype(pic.width) * pic.height * 3);
    return pic;
}

inline bool reddish(int r, int g, int b) { return r > 180 && g < 90 && b < 90; }
inline bool bluish(int r, int g, int b) { return b > 180 && r < 90 && g < 90; }

} // namespace qm::test::print
