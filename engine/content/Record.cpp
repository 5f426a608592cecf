/*
 * Relays edit signals from any record to one process-wide list of subscribers, with the id from
 * subscribing as the handle for leaving again.
 */
#include "engine/content/Record.h"

#include <utility>
#include <vector>

namespace vb {

namespace {
struct Subscriber {
    int id;
    Record::ChangedHandler handler;
};
std::vector<Subscriber>& Subscribers() {
    static std::vector<Subscriber> subscribers;
    return subscribers;
}
int& NextId() {
    static int next = 1;
    return next;
}
}  // namespace

void Record::NotifyChanged() const {
    // A copy, so a handler may subscribe or unsubscribe while it runs.
    std::vector<Subscriber> snapshot = Subscribers();
    // Handlers run in subscription order, and one removed during this loop is still called this
    // round.
    for (const Subscriber& s : snapshot) s.handler(*this);
}

int Record::SubscribeChanged(ChangedHandler handler) {
    // Ids count up from 1 and are not reused.
    int id = NextId()++;
    Subscribers().push_back({id, std::move(handler)});
    return id;
}

void Record::UnsubscribeChanged(int id) {
    auto& all = Subscribers();
    std::erase_if(all, [id](const Subscriber& s) { return s.id == id; });
}

}  // namespace vb
