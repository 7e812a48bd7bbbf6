/*
 * Parses script text into a list of steps, one for each line that is not blank, without touching
 * any device. Parse cuts the comment, splits the line at whitespace and reads the time; ReadWhat
 * then takes the remaining words from a LineReader, choosing the grammar by the first of them.
 * Errors in a line are thrown through LineReader::Fail, so the caller gets a whole script or none.
 * Load only reads a file and hands its text to Parse.
 */
#include "engine/input/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/input/InputDevice.h"

namespace Velmora::Input {

namespace {

using Step = InputScriptStep;

// A cursor over the words of one line, taken from left to right. The words never change after
// construction, so a reference from Word holds as long as the reader does. The script name is kept
// by reference and must outlive the reader.
class LineReader {
public:
    LineReader(const std::string& name, int line, std::vector<std::string> words) : _name(name), _line(line), _words(std::move(words)) {}

    bool Done() const { return _next >= _words.size(); }
    const std::string& Word(const char* what) {
        if (Done()) Fail(std::string("expected ") + what);
        return _words[_next++];
    }
    double Number(const char* what) {
        const std::string& word = Word(what);
        // strtod reports overflow through errno but never clears it, so an old error would make a
        // good number fail.
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // The end test refuses a partly numeric word such as "12x", and the finite test refuses
        // "inf" and "nan", which strtod accepts.
        if (end != word.c_str() + word.size() || errno != 0 || !std::isfinite(value))
            Fail(std::string("expected ") + what + ", not '" + word + "'");
        return value;
    }
    // Being noreturn is what lets ReadAction and ReadSide end on a Fail call without returning a
    // value.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::invalid_argument("input script '" + _name + "' line " + std::to_string(_line) + ": " + problem);
    }

private:
    const std::string& _name;
    int _line;
    std::vector<std::string> _words;
    size_t _next = 0;
};

// Only the pointer devices pass move as true; for a key the word "move" is an unknown action.
Step::Action ReadAction(LineReader& reader, bool move) {
    const std::string& word = reader.Word(move ? "down, up, tap or move" : "down, up or tap");
    if (word == "down") return Step::Action::Down;
    if (word == "up") return Step::Action::Up;
    if (word == "tap") return Step::Action::Tap;
    if (move && word == "move") return Step::Action::Move;
    reader.Fail("unknown action '" + word + "'");
}

bool ReadSide(LineReader& reader) {
    const std::string& word = reader.Word("left or right");
    if (word == "left") return false;
    if (word == "right") return true;
    reader.Fail("expected left or right, not '" + word + "'");
}

// With no words left and none required, Position and Element stay unset, and the player then uses
// the place where the pointer already is.
void ReadWhere(LineReader& reader, Step& step, bool required) {
    if (reader.Done()) {
        if (required) reader.Fail("expected a position (x y) or an element (@path)");
        return;
    }
    const std::string& first = reader.Word("a position");
    if (first.starts_with("@")) {
        step.Element = first.substr(1);
        if (step.Element.empty()) reader.Fail("'@' names no element");
        return;
    }
    errno = 0;
    char* end = nullptr;
    // The x is parsed here and not through Number so that the message can offer both forms,
    // position and element.
    const double x = std::strtod(first.c_str(), &end);
    if (end != first.c_str() + first.size() || errno != 0 || !std::isfinite(x))
        reader.Fail("expected a position (x y) or an element (@path), not '" + first + "'");
    step.Position = float2(float(x), float(reader.Number("the position's y")));
}

// Fills the step from the words after the time. For "every 0.5 pad tap buttonSouth" the first call
// sets Every to 0.5, and a second call with repeating true fills On, Do and Button of the same
// step.
void ReadWhat(LineReader& reader, Step& step, bool repeating) {
    const std::string& device = reader.Word("what to do");
    if (device == "key") {
        step.On = Step::Device::Key;
        step.Do = ReadAction(reader, false);
        const std::string& name = reader.Word("a key");
        const auto key = KeyFromName(name);
        if (!key) reader.Fail("unknown key '" + name + "'");
        step.Key = *key;
    } else if (device == "pad") {
        const std::string& what = reader.Word("down, up, tap, stick or trigger");
        if (what == "stick" || what == "trigger") {
            step.On = what == "stick" ? Step::Device::PadStick : Step::Device::PadTrigger;
            // Set has no automatic release, since the player queues releases for Tap alone: a
            // stick or trigger holds its value until a later step changes it.
            step.Do = Step::Action::Set;
            step.Right = ReadSide(reader);
            step.Value.x = float(reader.Number(what == "stick" ? "the stick's x" : "the trigger's value"));
            if (what == "stick") step.Value.y = float(reader.Number("the stick's y"));
        } else {
            step.On = Step::Device::PadButton;
            if (what == "down") step.Do = Step::Action::Down;
            else if (what == "up") step.Do = Step::Action::Up;
            else if (what == "tap") step.Do = Step::Action::Tap;
            else reader.Fail("unknown pad action '" + what + "'");
            const std::string& name = reader.Word("a gamepad button");
            std::vector<int> ids;
            // The resolver also knows sticks, triggers and axes, so the check against Count keeps
            // out names that are not buttons.
            if (!ResolveControls(DeviceLayout::Gamepad, name, ids) || ids.size() != 1 || ids.front() >= int(GamepadButton::Count))
                reader.Fail("unknown gamepad button '" + name + "'");
            step.Button = GamepadButton(ids.front());
        }
    } else if (device == "mouse" || device == "touch") {
        step.On = device == "mouse" ? Step::Device::Mouse : Step::Device::Touch;
        if (step.On == Step::Device::Touch) {
            const double finger = reader.Number("a finger number");
            // Numbers arrive as doubles, so 1.5 must be refused here, before the cast would cut it
            // to finger 1.
            if (finger < 0 || finger != std::floor(finger)) reader.Fail("a finger is a whole number from 0");
            step.Finger = int64_t(finger);
        }
        step.Do = ReadAction(reader, true);
        ReadWhere(reader, step, step.Do == Step::Action::Move);
    } else if (device == "wait") {
        if (repeating) reader.Fail("a wait cannot repeat");
        step.On = Step::Device::Wait;
        const std::string& element = reader.Word("an element (@path)");
        // The size test refuses a bare "@", which would leave the element path empty.
        if (!element.starts_with("@") || element.size() < 2) reader.Fail("expected an element (@path), not '" + element + "'");
        step.Element = element.substr(1);
    } else if (device == "every") {
        if (repeating) reader.Fail("'every' cannot repeat itself");
        const double period = reader.Number("a period in seconds");
        // The player divides by the period to find the next run, so zero must not get through.
        if (!(period > 0)) reader.Fail("a period is above 0 seconds");
        step.Every = period;
        ReadWhat(reader, step, true);
        // The inner call has already checked for words left over at the end.
        return;
    } else {
        reader.Fail("unknown step '" + device + "'");
    }
    if (!reader.Done()) reader.Fail("unexpected '" + reader.Word("") + "' at the end");
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    script._name = name;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so the number matches the text. It also differs
        // for every step, which the player needs when it records warnings by line.
        ++number;
        // A '#' cuts the line even inside a word, so an element path cannot contain one.
        if (const size_t comment = line.find('#'); comment != std::string::npos) line.erase(comment);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        LineReader reader(script._name, number, std::move(words));
        Step step;
        step.Line = number;
        std::string when = reader.Word("a time");
        // The '+' is taken off before the number is read: "+0.5" becomes Relative with When 0.5.
        step.Relative = when.starts_with("+");
        if (step.Relative) when.erase(0, 1);
        errno = 0;
        char* end = nullptr;
        step.When = std::strtod(when.c_str(), &end);
        // A lone "+" leaves an empty string, where strtod's end equals the string's end and the
        // value is 0; only the empty test refuses it.
        if (when.empty() || end != when.c_str() + when.size() || errno != 0 || !std::isfinite(step.When) || step.When < 0)
            reader.Fail("expected a time in seconds (12.5, or +0.5 after the previous step), not '" + when + "'");
        ReadWhat(reader, step, false);
        // Text keeps the step as written, without comment or outer blanks, for the player's log.
        // There is at least one word here, so both searches find a character.
        const size_t start = line.find_first_not_of(" \t");
        const size_t stop = line.find_last_not_of(" \t\r");
        step.Text = line.substr(start, stop - start + 1);
        script._steps.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    // Binary mode leaves a carriage return at the end of lines that have one; the word split skips
    // it and the trimming of Text drops it.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("input script '" + path.string() + "' cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace Velmora::Input
