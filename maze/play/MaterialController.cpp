#include "maze/play/MaterialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/GameStatusMonitor.h"

namespace tw {

void MaterialController::Start() {
    Mode = 0;
    IsTransparent = false;
    InitialTransparentTime = 3.0f;
    TempTansparentTime = 0.3f;
    LastLoopCOnsumed = false;
}

void MaterialController::Show(const std::shared_ptr<Material>& material) {
    if (MR) {
        MR->SetSharedMaterial(material);
    }
}

void MaterialController::Update() {
    if (SMo == nullptr) {
        return;
    }
    if (SMo->Status == 1) {
        if (GSMo != nullptr && GSMo->Status == 2) {
            if (LastLoopCOnsumed) {
                return;
            }
            LastLoopCOnsumed = true;
        }
        const float now = World::Current().time().time;
        if (now - TimeV >= SwitchDelay) {
            if (IsTransparent) {
                Show(OrigMat);
                IsTransparent = false;
                TimeV = now;
                if (AS) {
                    AS->Play();
                }
            } else {
                Show(TransparentMat);
                IsTransparent = true;
                TimeV = now + TempTansparentTime + InitialTransparentTime;
                InitialTransparentTime = 0.0f;
                TempTansparentTime = TempTansparentTime * 3.0f / 4.0f;
            }
        }
        FromDED = true;
    } else if (FromDED || IsTransparent) {
        Show(OrigMat);
        FromDED = false;
        IsTransparent = false;
        InitialTransparentTime = 1.5f;
        TempTansparentTime = 0.3f;
        LastLoopCOnsumed = false;
    }
}

} // namespace tw
