// A control array: element 0 is designed, further elements are loaded and unloaded at run time.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace quilterama {

// Keeps one designed control and its run-time copies under integer indices, and reports their
// clicks to one handler with the index. Load copies element 0, connects the click and stores the
// copy; Unload destroys it. The click connections hold the array's address, so it must stay where
// it was built.
template<class T>
class ControlArray
{
public:
    using ClickHandler = std::function<void(int index)>;

    // Element 0 belongs to its screen; the loaded elements belong to the array.
    explicit ControlArray(T *element0, ClickHandler onClick = {})
        : m_element0(element0)
        , m_onClick(std::move(onClick))
    {
        connectClick(*element0, 0);
    }

    T &operator()(int index) const
    {
        if (index == 0)
            return *m_element0;
        const auto it = m_loaded.find(index);
        if (it == m_loaded.end())
            throw std::out_of_range("control array element " + std::to_string(index)
                                    + " is not loaded");
        return *it->second;
    }

    bool isLoaded(int index) const { return index == 0 || m_loaded.count(index) > 0; }
    // Indices may have gaps: with 3 and 7 loaded the count is 3, so it is no upper bound for an
    // index.
    int count() const { return 1 + static_cast<int>(m_loaded.size()); }

    // The new element copies element 0 and starts invisible.
    void Load(int index)
    {
        if (isLoaded(index))
            throw std::logic_error("control array element " + std::to_string(index)
                                   + " is already loaded");
        // The copy has a Qt parent as well as an owner in the map, so the array must be destroyed
        // before that parent deletes its children.
        auto element = std::make_unique<T>(m_element0->parentWidget());
        element->copyDesignFrom(*m_element0);
        // Each copy goes directly beneath element 0, and so above those loaded earlier.
        element->stackUnder(m_element0);
        connectClick(*element, index);
        m_loaded.emplace(index, std::move(element));
    }

    void Unload(int index)
    {
        // The erase in the condition does the unloading; index 0 is refused before it is reached.
        if (index == 0 || m_loaded.erase(index) == 0)
            throw std::out_of_range("control array element " + std::to_string(index)
                                    + " cannot be unloaded");
    }

private:
    void connectClick(T &element, int index)
    {
        // Without a handler nothing is connected, so the array does not make its elements count as
        // clickable.
        if (m_onClick)
            QObject::connect(&element, &T::Click, &element, [this, index] { m_onClick(index); });
    }

    T *m_element0;
    ClickHandler m_onClick;
    std::map<int, std::unique_ptr<T>> m_loaded;
};

} // namespace quilterama
