// The ghost's stasis field and its per-frame calls: the field is built once around the ghost and
// released by the player; every frame the skirt sways and the field's show steps.

#include "maze/play/GhostCls.h"
#include "maze/play/IcosahedronControlCls.h"

namespace tw {

void GhostCls::CreateStasisF() {
    IcoC = std::make_shared<IcosahedronControlCls>();
    IcoC->PanelMat = StasisMat;
    IcoC->PanelMat2 = StasisMat2;
    IcoC->AS = ASStasisField;
    IcoC->ASPop = ASPop;
    IcoC->ASPanel = ASPanel;
    IcoC->Init();
    IcoC->UpdateMovingPoins();
    IcoC->CreateTriangles();
    IcoC->CreatePentagons();
    IcoC->MainGO->SetPosition(GhostGO->position());
    IcoC->MainGO->SetParent(GhostGO.get());
}

void GhostCls::ActivateStasisField() {
    if (SMo->Status == 1 || !IcoC || IcoC->Mode != IcosahedronControlCls::Off) {
        return; // down, or a show is running
    }
    IcoC->MainGO->SetActive(true);
    IcoC->ActivateIcos();
}

void GhostCls::AnimateCalls() {
    UpdateChasePt();
    WaveBot();
    if (IcoC) {
        IcoC->UpdateCall();
    }
}

} // namespace tw
