// Where a screen lives: touching an unloaded screen loads it, and unloading it is safe from
// inside one of its own handlers.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>

namespace quilterama {

template<class T>
class FormSlot
{
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit FormSlot(Factory factory)
        : m_factory(std::move(factory))
    { }
    FormSlot(const FormSlot &) = delete;
    FormSlot &operator=(const FormSlot &) = delete;
    ~FormSlot() { delete m_form.data(); }

    T &get()
    {
        if (!m_form) {
            m_form = m_factory().release();
            m_form->load();
        }
        return *m_form;
    }

    T *ifLoaded() const { return m_form.data(); }

    // The window goes at once; the object itself is deleted when the event loop next runs, so
    // a handler of the screen that is still on the stack finishes safely.
    void Unload()
    {
        if (!m_form)
            return;
        T *form = m_form.data();
        m_form.clear();
        form->unload();
        form->hide();
        form->deleteLater();
    }

private:
    Factory m_factory;
    // Owned by this slot; a guarded pointer, so a slot never points at a deleted screen.
    QPointer<T> m_form;
};

} // namespace quilterama
