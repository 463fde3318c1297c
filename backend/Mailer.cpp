/*
 * Prints the mail first and only then moves it into the sent list, since the move may empty its
 * strings.
 */
#include "backend/Mailer.h"

#include <cstdio>

namespace hv {

void Mailer::Send(Mail mail) {
    std::printf("--- mail to %s: %s\n%s\n---\n", mail.to.c_str(), mail.subject.c_str(), mail.text.c_str());
    std::fflush(stdout);
    mSent.push_back(std::move(mail));
}

} // namespace hv
