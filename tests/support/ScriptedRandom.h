// A random source that hands out a scripted list of numbers and logs every reseed and draw.
#pragma once

#include "core/RandomSource.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace quilterama::testing {

// A draw of a turn's kind that makes no move: a shuffle of such turns leaves a board solved.
inline constexpr float kNoMoveDraw = 0.99f;

// The kind draw of a turn that makes the given move: kinds 1 to 4 are column up, column down,
// row left and row right.
inline constexpr float KindDraw(int kind)
{
    return float(kind - 1) * 0.2f + 0.1f;
}

// The line draw that picks line of count lines, which is drawn as floor(r * count).
inline constexpr float LineDraw(int line, int count)
{
    return (float(line) + 0.5f) / float(count);
}

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::initializer_list<float> script = {})
        : m_script(script)
    { }

    // Once the script has run out every draw gives draw; without it, one more draw throws, so a
    // test sees a shuffle that draws more than it should.
    ScriptedRandom &thenAlways(float draw)
    {
        m_thenAlways = draw;
        return *this;
    }

    // More numbers after those not yet drawn.
    void script(std::initializer_list<float> draws) { m_script.insert(m_script.end(), draws); }

    void reseedFromClock() override { m_log += 'S'; }

    float next() override
    {
        if (m_script.empty() && !m_thenAlways)
            throw std::logic_error("ScriptedRandom: more draws than scripted");
        m_log += 'n';
        if (m_script.empty())
            return *m_thenAlways;
        const float value = m_script.front();
        m_script.pop_front();
        return value;
    }

    // 'S' for each reseed and 'n' for each draw, in order.
    const std::string &log() const { return m_log; }
    int reseeds() const { return int(std::count(m_log.begin(), m_log.end(), 'S')); }
    std::size_t remaining() const { return m_script.size(); }
    bool exhausted() const { return m_script.empty(); }

private:
    std::deque<float> m_script;
    std::optional<float> m_thenAlways;
    std::string m_log;
};

} // namespace quilterama::testing
