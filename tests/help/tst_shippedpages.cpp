// Every shipped page (the reference, the manuals, the templates: any ".htm" or ".html" file of the
// data tree) passes HTML Tidy without an error, so the help windows never show broken markup.
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <tidy.h>
#include <tidybuffio.h>

namespace {

// The errors Tidy reports for a page; empty when there are none.
std::string tidyErrors(const QByteArray &page)
{
    TidyDoc doc = tidyCreate();
    TidyBuffer messages;
    tidyBufInit(&messages);
    tidySetErrorBuffer(doc, &messages);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, no);
    tidySetInCharEncoding(doc, "utf8");
    tidyParseString(doc, page.constData());
    const int errors = tidyErrorCount(doc);
    std::string text = errors > 0 && messages.bp ? std::string(reinterpret_cast<const char *>(messages.bp), messages.size) : "";
    tidyBufFree(&messages);
    tidyRelease(doc);
    return errors > 0 ? text : std::string();
}

TEST(ShippedPages, TidyFindsNoErrors)
{
    QDirIterator it(QStringLiteral(QM_TEST_DATA_DIR), {QStringLiteral("*.htm"), QStringLiteral("*.html")},
                    QDir::Files, QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++pages;
        const std::string errors = tidyErrors(f.readAll());
        EXPECT_TRUE(errors.empty()) << path.toStdString() << "\n" << errors;
    }
    if (pages == 0)
        GTEST_SKIP() << "no pages shipped";
}

TEST(ShippedPages, TheCheckCatchesABrokenPage)
{
    EXPECT_FALSE(tidyErrors("<!DOCTYPE html><html><head><title>x</title></head><body><p>a</body><foo></html>").empty());
    EXPECT_TRUE(tidyErrors("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>x</title></head>"
                           "<body><p>a</p></body></html>").empty());
}

} // namespace
