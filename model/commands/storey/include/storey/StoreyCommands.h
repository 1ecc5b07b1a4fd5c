// The storey, slab and model-check commands' own routines.
#pragma once

// The model-check choice (dialog 1359 "模型检查"): 0 check the model and show the result, 1 show
// the result of the last check, -1 closed otherwise.
int RunModelCheckDialog();

// Refreshes the foundation members of the current standard storey and the bottoms of the walls
// and columns standing on them; nothing without a project or a current standard storey.
void RefreshFoundationBottoms();

// Deletes every room slab of the current standard storey inside the model edit bracket.
void RemoveCurrentStoreySlabs();
