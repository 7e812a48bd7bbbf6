// Collects what the engine log prints while it is alive, so a test can check what was reported.
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace Velmora::Tests::Prefs {

class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(_stream)) {
        _sink->set_pattern("%l: %v");
        Log::Get().sinks().push_back(_sink);
    }
    ~LogCapture() {
        auto& sinks = Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return _stream.str(); }

private:
    std::ostringstream _stream;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink;
};

}  // namespace Velmora::Tests::Prefs
