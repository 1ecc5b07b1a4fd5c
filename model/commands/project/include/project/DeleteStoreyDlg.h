// The command "zav_deletebzc": the delete-storey dialog (1444), the refusal to delete every
// standard storey, the question, then CModelProject::DeleteBzcs.
#pragma once

void RunDeleteBzcDialog();
