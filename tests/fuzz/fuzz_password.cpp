// Fuzz target: the reader of stored account passwords. The first byte picks the form, the rest is the
// stored text. Whatever it deciphers to must survive being stored again in the current form.
#include "fuzzinput.h"
#include "site/passwordcipher.h"

using namespace qm::site;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const CipherKey key = *parseCipherKey(
        QStringLiteral("27b77a0ef67fce7752432d7198840836208afdd66eb782de9f908479629aee57"));
    qm::fuzz::FuzzInput in(data, size);
    const PasswordForm form = in.byte() & 1 ? PasswordForm::Whole : PasswordForm::FirstBlockOnly;
    const QString stored = QString::fromLatin1(in.restRaw());
    const auto password = decipherPassword(stored, form, key);
    if (password && !password->contains(QChar(0))) {
        const QString again = encipherPassword(*password, key);
        FUZZ_CHECK(decipherPassword(again, PasswordForm::Whole, key) == *password,
                   "a deciphered password is stored and read back unchanged", *password);
    }
    return 0;
}
