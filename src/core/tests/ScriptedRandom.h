// A random source that hands out a fixed list of numbers and logs every reseed ('S') and draw
// ('n').
#pragma once

#include "core/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace quilterama {

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::initializer_list<float> script)
        : m_script(script)
    { }

    void reseedFromClock() override { m_log += 'S'; }

    float next() override
    {
        if (m_script.empty())
            throw std::logic_error("ScriptedRandom: more draws than scripted");
        m_log += 'n';
        const float value = m_script.front();
        m_script.pop_front();
        return value;
    }

    const std::string &log() const { return m_log; }
    std::size_t remaining() const { return m_script.size(); }

private:
    std::deque<float> m_script;
    std::string m_log;
};

} // namespace quilterama
