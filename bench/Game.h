#pragma once

#include "backend/Folders.h"
#include "backend/GlRenderer.h"
#include "backend/Surface.h"
#include "engine/Engine.h"
#include "support/Folders.h"

/// The engine with the shipped assets and no stored preferences.
struct Game {
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// Long enough for glides, fades and the camera to come to rest.
    void Rest() {
        for (int frame = 0; frame < 180; ++frame) {
            engine.RunFrame(FrameTime);
        }
    }

    TemporaryFolder userFolder;
    engine::Engine engine{{.assetFolders = backend::FindAssetFolders(), .userFolder = userFolder.Path()}};
};

/// The same on a screen of 1280x720 that needs no display.
struct DrawnGame : Game {
    /// Returns when the last pixel is there.
    void ShowFrame() {
        engine.RunFrame(FrameTime);
        renderer.Draw(engine.Draw());
        renderer.Present();
        glFinish();
    }

    backend::Surface surface{backend::Surface::Kind::Offscreen, engine::Screen::Get().CurrentResolution()};
    backend::GlRenderer renderer;
};
