// The check's helper program (quillmere-tidy): reads one request on its standard input, runs Tidy
// over the request's file and writes the outcome on its standard output, then ends. The editor runs
// the check here, in a process of its own, because libtidy ends its process on an internal panic
// and can crash or hang on a hostile page; then only this program goes. Links Qt Core and libtidy
// only, so that it starts quickly.
#include "check/tidyprotocol.h"
#include "check/tidyrunner.h"

#include <QFile>

#include <cstdio>

namespace {

// Exit codes besides 0; the editor reports any of them, with what was written to standard error.
constexpr int kBadRequest = 3;
constexpr int kWriteFailed = 4;

} // namespace

int main(int argc, char **)
{
    using namespace qm::check;
    if (argc > 1) {
        std::fputs("quillmere-tidy takes no arguments: it reads a request from the editor on standard input\n",
                   stderr);
        return kBadRequest;
    }
    QFile in;
    QFile out;
    if (!in.open(0, QIODevice::ReadOnly) || !out.open(1, QIODevice::WriteOnly)) {
        std::fputs("quillmere-tidy: standard input or output is not open\n", stderr);
        return kBadRequest;
    }
    const std::optional<TidyRequest> request = decodeTidyRequest(in.readAll());
    if (!request) {
        std::fputs("quillmere-tidy: the request is unreadable\n", stderr);
        return kBadRequest;
    }
    TidyMessageTexts texts = request->messageTexts();
    const QByteArray frame = encodeTidyOutcome(runTidy(request->inputFile, request->settings, texts));
    if (out.write(frame) != frame.size() || !out.flush()) {
        std::fputs("quillmere-tidy: the result could not be written\n", stderr);
        return kWriteFailed;
    }
    return 0;
}
