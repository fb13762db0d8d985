#pragma once
// Exchanging the data of two swappable units.
#include <utility>

namespace Brisolen::Generic {

template <class T>
class ISwappable {
public:
    virtual ~ISwappable() = default;
    virtual T GetSwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

template <class T>
class CSwapper {
public:
    // Exchanges the two units' SwapData unless they are the same unit.
    void SetSwap(ISwappable<T>* swapUnit1, ISwappable<T>* swapUnit2) const {
        if (swapUnit1 == swapUnit2) return;
        T first = swapUnit1->GetSwapData();
        swapUnit1->SetSwapData(swapUnit2->GetSwapData());
        swapUnit2->SetSwapData(std::move(first));
    }
};

}  // namespace Brisolen::Generic
