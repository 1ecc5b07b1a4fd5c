// A fresh project on the working database for one benchmark run, dropped with the object.
#pragma once
#include "GlobalOtherInfo.h"
#include "ModelProject.h"

struct BenchProject {
  BenchProject() {
    db = m4vDbAdministrator::GetWorkingDataBase();
    db->Clear();
    project = new CModelProject();
    g_pModelProject = project;
    project->BindDatabase();
    project->CreateDefaultObjects(1);
  }
  ~BenchProject() {
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    delete project;
    db->Clear();
  }
  BenchProject(const BenchProject&) = delete;
  BenchProject& operator=(const BenchProject&) = delete;
  m4vDataBase* db;
  CModelProject* project;
};
