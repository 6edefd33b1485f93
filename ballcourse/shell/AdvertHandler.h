#pragma once

// Binds an advert event to a member of a component. Events of an advert may arrive after the
// component has gone (its advert outlives it in the service's queue): the handler then does
// nothing.

#include "engine/core/Adverts.h"
#include "engine/core/Ref.h"

namespace tw {

// For events whose arguments the member does not take.
template <class Sender, class Args, class C>
typename AdEvent<Sender, Args>::Handler AdvertHandler(C* component, void (C::*member)()) {
    return [self = Ref<C>(component), member](Sender&, const Args&) {
        if (self) {
            (self.get()->*member)();
        }
    };
}

// For events whose arguments the member takes.
template <class Sender, class Args, class C>
typename AdEvent<Sender, Args>::Handler AdvertHandler(C* component, void (C::*member)(const Args&)) {
    return [self = Ref<C>(component), member](Sender&, const Args& args) {
        if (self) {
            (self.get()->*member)(args);
        }
    };
}

} // namespace tw
