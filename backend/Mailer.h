#pragma once
// The mail the back end would send (one-time codes, welcome notes). It prints each one on standard output and keeps
// it, so that a tester can read a code from the console or from the control routes.
#include <string>
#include <utility>
#include <vector>

namespace hv {

struct Mail {
    std::string to;
    std::string subject;
    std::string text;
    std::string code; // the one-time code it carries, if any
};

class Mailer {
public:
    void Send(Mail mail);
    const std::vector<Mail>& Sent() const { return mSent; }
    /// For tests that type a code: the next one-time code handed out, once; empty when none was fixed.
    void FixNextCode(std::string code) { mNextCode = std::move(code); }
    std::string NextCode() { return std::exchange(mNextCode, {}); }

private:
    std::string mNextCode;
    std::vector<Mail> mSent;
};

} // namespace hv
