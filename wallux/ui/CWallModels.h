#pragma once

namespace Wallux
{

class CTvwallStreamModelEx;
class DecodeDevModel;
class ScreenModel;
class TvwallGroupModelEx;
class TvwallSceneModelEx;

// Builds the library's shared tree models once, from the loaded managers, and registers them with
// CWallModelMgr in the order 3, 2, 5, 6, 4 (a key already held keeps its model). They live until the
// application object goes.
void CreateWallModels();

// The decoder list (key 3), made and registered on first use.
DecodeDevModel* DecoderListModel();
TvwallGroupModelEx* DecoderTreeModel();
CTvwallStreamModelEx* StreamTreeModel();
TvwallSceneModelEx* SceneTreeModel();
ScreenModel* ScreenListModel();

} // namespace Wallux
