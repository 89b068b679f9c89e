#pragma once
// A control array: controls of one kind under small indices, whose events reach
// one handler together with the index of the control they come from. The array names
// each member as the window's code and tests call it, "TxtDatos(4)".
//
//   ControlArray<QLineEdit> TxtDatos{"TxtDatos"};
//   TxtDatos.add(4, new QLineEdit(PicPaciente));      // named "TxtDatos(4)"
//   TxtDatos[4]->setText("0000000012");
//   TxtDatos.on(&QLineEdit::textEdited, [this](int index, const QString &) { ... });
//   TxtDatos.onEvent([this](int index, QEvent *e) {   // key presses, focus, ...
//       if (e->type() == QEvent::FocusOut) TxtDatos_LostFocus(index);
//       return false;                                  // true eats the event
//   });
//   for (auto [index, box] : TxtDatos) ...             // in index order
//
// on() and onEvent() reach the members present when they are called: add the
// controls first.
#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The name of a control array's member: "TxtDatos(4)".
QString controlName(const char *arrayName, int index);

namespace controlarray {
// Passes the events of the members to one handler with the member's index.
class EventRelay : public QObject {
public:
    using Handler = std::function<bool(int, QEvent *)>;
    EventRelay(std::function<int(QObject *)> indexOf, Handler handler)
            : indexOf_(std::move(indexOf)), handler_(std::move(handler))
    { }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<int(QObject *)> indexOf_;
    Handler handler_;
};
} // namespace controlarray

template <typename T>
class ControlArray {
public:
    using Map = std::map<int, T *>;

    // Each member gets the name controlName(name, index) when it is added.
    explicit ControlArray(const char *name) : name_(name) { }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    // Adds (or replaces) the member at an index; gives the control back.
    T *add(int index, T *control)
    {
        members_[index] = control;
        control->setObjectName(controlName(name_, index));
        return control;
    }
    // The member at an index; nullptr when there is none.
    T *operator[](int index) const
    {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second;
    }
    bool contains(int index) const { return members_.count(index) != 0; }
    int count() const { return int(members_.size()); }
    // The index of a member; -1 for a control that is not one.
    int indexOf(const QObject *control) const { return indexIn(members_, control); }
    typename Map::const_iterator begin() const { return members_.begin(); }
    typename Map::const_iterator end() const { return members_.end(); }

    // Connects a signal of every member to handler(index, signal arguments...).
    template <typename Sender, typename... Args, typename Handler>
    void on(void (Sender::*signal)(Args...), Handler handler)
    {
        for (const auto &[i, c] : members_) {
            const int index = i;
            QObject::connect(c, signal, c, [index, handler](Args... args) { handler(index, args...); });
        }
    }

    // Every event of every member goes to handler(index, event) first; the handler
    // returns true to stop the event there.
    void onEvent(controlarray::EventRelay::Handler handler)
    {
        relays_.push_back(
            std::make_unique<controlarray::EventRelay>([this](QObject *o) { return indexOf(o); }, std::move(handler)));
        for (const auto &[i, c] : members_)
            c->installEventFilter(relays_.back().get());
    }
    // The same for a handler that calls into an object the array outlives (a window,
    // for an array on one of its panels): the relay is a child of `owner`, a member of
    // that object, so the handler stops with the object's members, before QWidget's
    // destructor sends the controls their last events.
    void onEvent(QObject *owner, controlarray::EventRelay::Handler handler)
    {
        auto *relay = new controlarray::EventRelay([members = members_](QObject *o) { return indexIn(members, o); },
                                                   std::move(handler));
        relay->setParent(owner);
        for (const auto &[i, c] : members_)
            c->installEventFilter(relay);
    }

private:
    static int indexIn(const Map &members, const QObject *control)
    {
        for (const auto &[i, c] : members) {
            if (c == control)
                return i;
        }
        return -1;
    }

    const char *name_;
    Map members_;
    std::vector<std::unique_ptr<controlarray::EventRelay>> relays_;
};
