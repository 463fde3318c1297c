#pragma once
// A fresh engine and fresh process statics for one test, with helpers to read the client's gated log.
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/Logger.h"
#include "app/core/ProcessStatics.h"
#include "support/EngineFixture.h"
#include <string>
#include <vector>

namespace hv::test {

class AppTest : public EngineTest {
protected:
    void SetUp() override {
        ProcessStatics::ResetAll();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ProcessStatics::ResetAll();
    }
    /// Turns debug logging on (without stack traces) and collects every line that passes the gate.
    std::vector<std::string>& CaptureLog() {
        ApplicationProperty::EnableDebug(true);
        ApplicationProperty::IgnoreStackTrace(true);
        Logger::SetCapture([this](const std::string& line) { lines.push_back(line); });
        return lines;
    }
    bool Logged(std::string_view part) const {
        for (auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace hv::test
