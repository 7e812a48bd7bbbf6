// Collects what the engine log prints while it is alive, so a test can check what was logged.
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Velmora::Tests {

class LogCapture {
public:
    // `pattern` is spdlog's: "%v" keeps only the message, "%l: %v" adds the level.
    explicit LogCapture(const std::string& pattern = "%v") : _sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(_stream)) {
        _sink->set_pattern(pattern);
        Log::Get().sinks().push_back(_sink);
    }
    ~LogCapture() {
        auto& sinks = Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return _stream.str(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(_stream.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::ostringstream _stream;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink;
};

}  // namespace Velmora::Tests
